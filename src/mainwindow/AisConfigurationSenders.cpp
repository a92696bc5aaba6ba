/*
 * Builds device sentences, hands them to the communication layer, and decides whether an action
 * may use the device's link. Each single-sentence sender gets its text from DeviceSentence and
 * passes it to queueSentence. Its result is therefore true only when a non-empty sentence was
 * accepted by m_commSpaces. enableDebugPortView picks a query set by the device's machine type and
 * sends it through sendQueries, which refuses the whole set unless the NMEA side owns the link.
 * askLinkForNmea and askDeviceForNmea return true when an action may go ahead; otherwise they log
 * the refusal and show its reason in a box.
 */
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QMessageBox>
#include <string>

bool AisConfiguration::queueSentence(const std::string& line)
{
    // The short-circuit keeps an empty sentence from reaching sendSentence, so a builder that
    // yields nothing reads as a failed send.
    return !line.empty() && m_commSpaces->sendSentence(line);
}

void AisConfiguration::leaveWiFiCfgMode()
{
    m_commSpaces->sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE_NMEA);
}

bool AisConfiguration::sendAIVER()
{
    // Stamped before queueing and even when the send fails, so m_probedAt marks the last attempt,
    // not the last accepted query.
    m_probedAt = m_seconds.now();
    return queueSentence(DeviceSentence::versionQuery());
}

bool AisConfiguration::sendAIAIQSentToCommPort()
{
    return queueSentence(DeviceSentence::propertyQuery());
}

bool AisConfiguration::sendPTSTSentToCommPort(unsigned short id)
{
    return queueSentence(DeviceSentence::systemDataQuery(id));
}

bool AisConfiguration::sendPQLXCfgSentToCommPort(bool command, int item, CFG_DEVICE_MODEL sub, int value)
{
    return queueSentence(DeviceSentence::cfgSentence(command, item, sub, value));
}

bool AisConfiguration::enableDebugPortView(unsigned short closing, bool automatic)
{
    // With automatic set the log reads "Check device information(DiagDiagnosis Auto)".
    std::string what = "Check device information";
    if (automatic)
        what += "(DiagDiagnosis Auto)";
    SysDebug* log = Pattern::Singleton<SysDebug>::Instance();
    log->dbgPrintf(DBG_INFO, "enableDebugPortView", 0, "%s, time: %d", what.c_str(), int(m_seconds.now()));
    // The machine type chooses which queries make up the set.
    const MACHINE_TYPE model = m_commSpaces->getDeviceComm().getSentenceHandle().getMachineType();
    if (!sendQueries(DeviceQuery::querySet(model, closing, automatic)))
        return false;
    // Becomes true on the first user-started set that goes out and then stays true; automatic sets
    // never clear it.
    m_session.asked = m_session.asked || !automatic;
    return true;
}

bool AisConfiguration::sendQueries(const std::vector<std::string>& lines)
{
    // Refused whole, before it awaits an answer: the Wi-Fi job holds the link.
    if (m_commSpaces->getDeviceComm().linkOwner() != CDeviceComm::LINK_OWNER_NMEA) {
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "enableDebugPortView", 0, "%s",
                                                             "Not sent, the Wi-Fi job holds the device's link");
        return false;
    }
    // The first sentence that is not queued ends the set.
    for (const std::string& line : lines) {
        // Sentences queued before the failing one stay queued.
        if (!queueSentence(line))
            return false;
    }
    return true;
}

bool AisConfiguration::askLinkForNmea(const QString& title)
{
    // Passes only while the NMEA side owns the link and no Wi-Fi job check is under way.
    if (m_commSpaces->getDeviceComm().linkOwner() == CDeviceComm::LINK_OWNER_NMEA && !isCheckingForWiFiJob())
        return true;
    // A device switched by hand is in its module's mode by no job of the program's: said as such.
    const QString* inModuleMode = moduleModeRefusal();
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "askLinkForNmea", 0, "%s",
                                                         "Refused, the device's link is its Wi-Fi module's");
    // A module-mode cause is named when there is one; otherwise the generic setting-in-progress
    // text is shown.
    showMsgBox(MSG_BOX_INFORMATION, title, inModuleMode ? *inModuleMode : m_view->msgText().settingInProgress, QMessageBox::Ok,
               QMessageBox::NoButton);
    return false;
}

bool AisConfiguration::askDeviceForNmea(const QString& title)
{
    // The module-mode check comes first, so a device switched by hand is refused even while the
    // NMEA side owns the link.
    const QString* inModuleMode = moduleModeRefusal();
    if (!inModuleMode)
        return askLinkForNmea(title);
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "askDeviceForNmea", 0, "%s",
                                                         "Refused, the device may be in its Wi-Fi module's mode");
    showMsgBox(MSG_BOX_INFORMATION, title, *inModuleMode, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

bool AisConfiguration::recomposeSentForReservedChar(char* out, size_t outSize, const char* in)
{
    return DeviceSentence::escapeReserved(out, outSize, in);
}

bool AisConfiguration::sendPQLXDbgSentToCommPort(bool command, const DBG_CMD_PARAM* params, int count)
{
    return queueSentence(DeviceSentence::dbgSentence(command, *params, count));
}

bool AisConfiguration::sendPDBGSentToCommPort(const DBG_CMD_PARAM* params)
{
    return queueSentence(DeviceSentence::settingsSentence(*params));
}

bool AisConfiguration::sendPQLXMidSentToCommPort(int mmsi)
{
    return queueSentence(DeviceSentence::mmsiSentence(mmsi));
}

bool AisConfiguration::sendPMIDSentToCommPort(int mmsi)
{
    return queueSentence(DeviceSentence::pmidSentence(mmsi));
}

bool AisConfiguration::sendECSSDSentToCommPort(const char* shipName, const char* callSign, int a, int b, int c, int d)
{
    return queueSentence(DeviceSentence::staticDataSentence(callSign, shipName, a, b, c, d));
}

bool AisConfiguration::sendECVSDSentToCommPort(int shipType)
{
    return queueSentence(DeviceSentence::shipTypeSentence(shipType));
}

bool AisConfiguration::sendAIEPVSentToCommPort(int mmsi, int property, int value)
{
    return queueSentence(DeviceSentence::propertySentence(mmsi, property, value));
}
