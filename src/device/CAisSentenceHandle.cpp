#include "device/CAisSentenceHandle.h"

#include "codec/records/CodecSnapshot.h"
#include "codec/records/ShipTable.h"
#include "comm/CRawDataHandle.h"
#include "device/CKTRWiFiPaser.h"
#include "device/DeviceFields.h"
#include "device/DeviceSettings.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Enough different unknown model texts to remember; past it the memory starts again.
constexpr size_t UnknownModelsRemembered = 16;

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool IsFixed(const Unit::SPointG2dD& position)
{
    return std::fabs(position.lon) < 180.1 && std::fabs(position.lat) < 90.1;
}

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N])
{
    return std::strncmp(a, b, N) == 0;
}

// The same device: the same maker, unique identifier, serial number and model.
bool SameDevice(const AIVER_S& a, const AIVER_S& b)
{
    return SameText(a.vendorId, b.vendorId) && SameText(a.uniqueId, b.uniqueId) && a.serialNumber == b.serialNumber
           && SameText(a.modelText, b.modelText);
}

void ForgetStatus(CSensorConfig& config)
{
    std::fill(std::begin(config.statusFlags), std::end(config.statusFlags), CSensorConfig::StatusNotReported);
}

} // namespace

bool CAisSentenceHandle::isConfigReply(const char* line)
{
    return StartsWith(line, "$PQLX") || StartsWith(line, "$AIEPV");
}

bool CAisSentenceHandle::isVersionReply(const char* line)
{
    return StartsWith(line, "$AIVER");
}

CAisSentenceHandle::CAisSentenceHandle(QObject* parent)
    : CSensorSentenceHandle(parent)
{
}

// Receiving ----------------------------------------------------------------------------------

bool CAisSentenceHandle::sensorSentenceProc(SENSOR_SENTENCE_PACKAGE& package)
{
    char* text = package.text;
    // A read may end between CR and LF; the end markers of the text values need the whole
    // line end. The codec completes it the same way, so the change is no change for it.
    COMM::CRawDataHandle::completeLineEnd(text, strnlen(text, sizeof package.text), sizeof package.text);
    if (isConfigReply(text))
        return takeConfigReply(text);
    if (isVersionReply(text))
        return takeVersion(text);
    takeOtherLine(text);
    return false;
}

bool CAisSentenceHandle::takeConfigReply(const char* sentence)
{
    // A wrong checksum goes on to the codec, which refuses it there.
    if (!DeviceField::HasRightChecksum(sentence))
        return false;
    const MACHINE_TYPE model = m_machineType;
    const int64_t now = Portal::Time::ClockSeconds();
    std::lock_guard<std::mutex> lock(m_mutex);
    // A device that answers is heard, whether or not its other output comes.
    m_learned.diagnostics.noteHeard(now);
    openReadIfDue();
    const uint32_t statusReplies = m_learned.config.statusReplies;
    m_learned.config.updateConfigDataForStd(sentence, model);
    if (m_learned.read && m_learned.read->opened && m_learned.config.statusReplies != statusReplies)
        m_learned.read->statusAnswered = true;
    return true;
}

bool CAisSentenceHandle::takeVersion(const char* sentence)
{
    m_versionReplied = true;
    if (!DeviceField::HasRightChecksum(sentence))
        return false;
    const AIVER_S version = parseAIVER(sentence);
    const COMM_VELK_DEV_STATE state = m_devDetectState;
    // Past the probe a device has been adopted by its version: another one's version ends it.
    const bool adopted = state != DEV_STATE_INITIAL && state != DEV_STATE_LINK_SAVED;
    bool another = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        another = adopted && m_version.address[0] != '\0' && !SameDevice(m_version, version);
        m_version = version;
    }
    adoptModel(version.modelText);
    const bool known = m_machineType != MACHINE_UNKNOWN;
    if (another) {
        Log()->dbgPrintf(DBG_WARNING, "sensorSentenceProc", 0, "another device answered, model \"%s\": read again",
                         version.modelText);
        m_devDetectState = known ? DEV_STATE_MODEL_KNOWN : DEV_STATE_LINK_SAVED;
        // Whatever was learned before is the other device's.
        startSession();
        return true;
    }
    COMM_VELK_DEV_STATE linkSaved = DEV_STATE_LINK_SAVED;
    if (known)
        m_devDetectState.compare_exchange_strong(linkSaved, DEV_STATE_MODEL_KNOWN);
    return true;
}

void CAisSentenceHandle::adoptModel(const char* modelText)
{
    if (std::strcmp(modelText, MODEL_TEXT_UNIT_K_42) == 0) {
        m_machineType = MACHINE_UNIT_K_42;
        m_modelNumber = CFG_ITEM_UNIT_K_42;
        return;
    }
    if (std::strcmp(modelText, MODEL_TEXT_Q_375) == 0) {
        m_machineType = MACHINE_Q_375;
        m_modelNumber = CFG_ITEM_Q_375;
        return;
    }
    // A model the program does not know is no model it knows, whatever came before.
    m_machineType = MACHINE_UNKNOWN;
    m_modelNumber = 0;
    // The probe repeats every two seconds: each text is logged once.
    if (m_unknownModels.count(modelText))
        return;
    if (m_unknownModels.size() >= UnknownModelsRemembered)
        m_unknownModels.clear();
    m_unknownModels.insert(modelText);
    Log()->dbgPrintf(DBG_WARNING, "sensorSentenceProc", 0, "unknown device model \"%s\"", modelText);
}

void CAisSentenceHandle::openReadIfDue()
{
    if (!m_learned.read || m_learned.read->opened || m_txTicketDone < m_learned.read->firstTicket)
        return;
    m_learned.read->opened = true;
    m_learned.config.awaitValues(m_learned.read->ask.values);
    m_learned.config.dropHeldProperties("they came before the read's queries went out");
}

void CAisSentenceHandle::takeDumpLine(const char* line)
{
    bool dumpEnded = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        openReadIfDue();
        // A text that began before the read's last query went is not its answer, nor are its
        // values, which the answer's own lines must bring.
        if (m_learned.read && m_learned.read->opened && !m_learned.read->answerBegun && m_txTicketDone >= m_learned.read->lastTicket
            && m_learned.config.beginsDump(line)) {
            m_learned.read->answerBegun = true;
            m_learned.config.awaitValues(m_learned.read->ask.values & CSensorConfig::DumpValues);
        }
        dumpEnded = m_learned.config.updateConfigData(line);
        if (dumpEnded) {
            ++m_dumpEnds;
            if (m_learned.read && m_learned.read->answerBegun)
                m_learned.read->textAnswered = true;
        }
    }
    if (!dumpEnded)
        return;
    COMM_VELK_DEV_STATE modelKnown = DEV_STATE_MODEL_KNOWN;
    m_devDetectState.compare_exchange_strong(modelKnown, DEV_STATE_SYSTEM_DATA_END);
}

void CAisSentenceHandle::sensorLongLine(const std::string& line)
{
    // The end markers of the text values need the whole line end, as for any other line.
    std::string whole = line.substr(0, line.find_last_not_of("\r\n") + 1);
    whole += "\r\n";
    takeDumpLine(whole.c_str());
}

void CAisSentenceHandle::takeOtherLine(const char* line)
{
    takeDumpLine(line);
    const bool on = CKTRWiFiPaser::checkCfgModeEnable(line);
    if (on)
        Log()->dbgPrintf(DBG_INFO, "sensorSentenceProc", 0, "Check WiFi Mode Sentence: %s", line);
    emit signalWiFiCfgModeEnable(on ? 1 : 0);
}

void CAisSentenceHandle::sensorAisListener(char* text, int listener, char channel)
{
    const bool own = listener == VudaviRirev::I62_LISTENER_VDO;
    GENERIC_SHIP_DATA ownShip;
    const bool ownRead = own && CopyShipData(0, &ownShip);
    // Only the own position reports say where the vessel is: its static reports neither set the
    // host position nor clear it.
    const bool ownPosition = ownRead && ShipReportKinematics(ownShip.lastMessageId) != SHIP_REPORT_NO_POSITION;
    const int64_t now = Portal::Time::ClockSeconds();

    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.diagnostics.noteHeard(now);
    if (text && text[0] == '!')
        m_learned.diagnostics.updateRxTxStatistics(own, channel, now);
    if (ownPosition) {
        m_learned.hostPos.lat = ownShip.latitude;
        m_learned.hostPos.lon = ownShip.longitude;
        m_learned.diagnostics.ownPositionSecond = now;
    }
}

// GUI side -----------------------------------------------------------------------------------

CSensorConfig CAisSentenceHandle::getCurrentConfig() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.config;
}

uint32_t CAisSentenceHandle::dumpEnds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dumpEnds;
}

void CAisSentenceHandle::startRead(const SReadAsk& ask, uint64_t firstTicket, uint64_t lastTicket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.read = SRead{ask, firstTicket, lastTicket};
    m_learned.config.awaitValues(ask.values);
}

bool CAisSentenceHandle::isReadAnswered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::optional<SRead>& read = m_learned.read;
    return read && (read->textAnswered || !read->ask.text) && (read->statusAnswered || !read->ask.status)
           && (m_learned.config.reportedValues & read->ask.replies) == read->ask.replies;
}

bool CAisSentenceHandle::isReadTextAnswered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.read && m_learned.read->textAnswered;
}

void CAisSentenceHandle::endRead()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.read.reset();
}

void CAisSentenceHandle::noteTxTicketDone(uint64_t ticket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_txTicketDone = ticket;
}

std::string CAisSentenceHandle::unknownModel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_machineType != MACHINE_UNKNOWN)
        return std::string();
    return std::string(m_version.modelText, strnlen(m_version.modelText, sizeof m_version.modelText));
}

AIVER_S CAisSentenceHandle::getVersionInfo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_version;
}

CDiagnostics CAisSentenceHandle::getDiagnostics() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.diagnostics;
}

Unit::SPointG2dD CAisSentenceHandle::getHostPosition() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.hostPos;
}

void CAisSentenceHandle::initConfigInfo()
{
    m_devDetectState = DEV_STATE_INITIAL;
    m_versionReplied = false;
    m_shownConfig = CSensorConfig();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_version = AIVER_S{};
    }
    m_machineType = MACHINE_UNKNOWN;
    m_modelNumber = 0;
    startSession();
}

void CAisSentenceHandle::startSession()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_learned = SLearned();
    }
    ShipInitial();
    emit signalSessionStarted();
    // Last: the window that sees the new generation finds every record of it empty.
    ++m_deviceGeneration;
}

void CAisSentenceHandle::initDiagnoseInfo()
{
    m_shownConfig.initDiagnoseInfo();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Measured again from the next sentences, own position reports included.
    m_learned.diagnostics = CDiagnostics();
    m_learned.config.initDiagnoseInfo();
}

bool CAisSentenceHandle::isChangedConfigDisp() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.config.differsOnPage(m_shownConfig);
}

bool CAisSentenceHandle::refreshConfigInfo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool changed = m_learned.config.differsOnPage(m_shownConfig);
    if (m_learned.config != m_shownConfig)
        m_shownConfig = m_learned.config;
    return changed;
}

void CAisSentenceHandle::markConfigShown()
{
    COMM_VELK_DEV_STATE dataEnded = DEV_STATE_SYSTEM_DATA_END;
    m_devDetectState.compare_exchange_strong(dataEnded, DEV_STATE_CONFIG_SHOWN);
}

bool CAisSentenceHandle::isHostPosFixed() const
{
    return IsFixed(getHostPosition());
}

void CAisSentenceHandle::updateDiagnosticsData()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.diagnostics.setGpsFix(IsFixed(m_learned.hostPos));
}

void CAisSentenceHandle::takeStatusReply()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CSensorConfig& current = m_learned.config;
    std::copy(std::begin(current.statusFlags), std::end(current.statusFlags), std::begin(m_shownConfig.statusFlags));
    m_shownConfig.statusReplies = current.statusReplies;
}

void CAisSentenceHandle::forgetStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_learned.config.statusReplies != m_shownConfig.statusReplies)
        return;
    ForgetStatus(m_learned.config);
    ForgetStatus(m_shownConfig);
}
