/*
 * Keeps a registry entry's model and its one record: assignTargetModel creates the record when
 * missing and, for AIS, stamps and feeds it; updateAisData then renews it on later reports;
 * assignData copies another entry; modelRecord picks the record by the model for the position and
 * course readers.
 */
#include "model/targets/CTargetMetaData.h"

#include "support/PortalTime.h"


namespace VudaviRirev::Target {

CTargetMetaData::CTargetMetaData() = default;
CTargetMetaData::~CTargetMetaData() = default;

// An existing record is kept, so switching back to a model reuses its earlier data;
// SENSOR_TARGET_NONE sets the model but makes no record, leaving modelRecord null.
void CTargetMetaData::assignTargetModel(SENSOR_TARGET_TYPE model, bool isOther, const SAisFillSource& source)
{
    m_model = model;
    switch (model) {
    case SENSOR_TARGET_ARPA:
        if (isOther)
            setColor(ArpaColor);
        if (!m_arpa)
            m_arpa = std::make_unique<CTargetArpaData>();
        break;
    case SENSOR_TARGET_AIS:
        if (isOther)
            setColor(AisColor);
        if (!m_ais)
            m_ais = std::make_unique<CTargetAisData>();
        stampReport();
        m_ais->updateData(source);
        break;
    default:
        break;
    }
}

void CTargetMetaData::updateAisData(const SAisFillSource& source)
{
    // Reports that come before the AIS model was assigned are dropped, not stamped.
    if (m_model != SENSOR_TARGET_AIS || !m_ais)
        return;
    stampReport();
    m_ais->updateData(source);
}

void CTargetMetaData::stampReport()
{
    m_heardClockMs = Portal::Time::Clock();
}

bool CTargetMetaData::assignData(const CTargetMetaData* from)
{
    // Checking modelRecord proves the record of from's model exists, so the copy below never
    // dereferences null.
    if (!from || !from->modelRecord())
        return false;
    m_model = from->m_model;
    if (m_model == SENSOR_TARGET_AIS)
        m_ais = std::make_unique<CTargetAisData>(*from->m_ais);
    else
        m_arpa = std::make_unique<CTargetArpaData>(*from->m_arpa);
    assignNavi(*from);
    m_heardClockMs = from->m_heardClockMs;
    return true;
}

Unit::SPointG2dD CTargetMetaData::getTargetPos() const
{
    const CSensorTargetBase* record = modelRecord();
    return record ? record->position : Unit::SPointG2dD{};
}

int CTargetMetaData::getTargetOffsetCourseDeg() const
{
    return m_model == SENSOR_TARGET_AIS && m_ais ? m_ais->getCourseDeg(false) : 0;
}

CSensorTargetBase* CTargetMetaData::modelRecord()
{
    return const_cast<CSensorTargetBase*>(static_cast<const CTargetMetaData*>(this)->modelRecord());
}

const CSensorTargetBase* CTargetMetaData::modelRecord() const
{
    switch (m_model) {
    case SENSOR_TARGET_AIS:
        return m_ais.get();
    case SENSOR_TARGET_ARPA:
        return m_arpa.get();
    default:
        return nullptr;
    }
}

} // namespace VudaviRirev::Target
