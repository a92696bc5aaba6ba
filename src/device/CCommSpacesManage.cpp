/*
 * Hands the device's serial connection to the device link and sends the window's sentences through
 * it. A saved profile comes back through the commCommDataSaved hook, which adopts the connection,
 * wires its receive signals and only then marks the link saved for detection. Every outgoing
 * sentence passes the link-owner check before being queued as a ticketed package.
 */
#include "device/CCommSpacesManage.h"

#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

CCommSpacesManage::CCommSpacesManage(QObject* parent)
    : CCommSpaces(false, parent)
{
}

void CCommSpacesManage::connectDeviceComm(COMM::SCommConntProfile& profile)
{
    saveComm(profile);
}

void CCommSpacesManage::disconnectDeviceComm()
{
    COMM::CServiceComm* link = m_deviceComm.getLink();
    if (!link)
        return;
    // Looked up under the list's lock; an entry deleted meanwhile is ignored by the deletion.
    if (COMM::CCommData* item = getCommData(link))
        deleteComm(item);
}

bool CCommSpacesManage::sendCommand(const char* data, int count)
{
    SysDebug* log = Pattern::Singleton<SysDebug>::Instance();
    // Taken before the size check, so a refused call still uses up its ticket, as nextTicket()
    // expects.
    const uint64_t ticket = m_deviceComm.takeTicket();
    // Cut, a sentence would go out broken.
    if (count < 0 || count > COMM::STxPackage::DataSize || (!data && count > 0)) {
        log->dbgPrintf(DBG_ERROR, "sendCommand", 0, "%d bytes refused: a package holds 0 to %d", count,
                       COMM::STxPackage::DataSize);
        return false;
    }
    COMM::STxPackage package;
    package.setData(data, size_t(count));
    package.spacing = SentenceSpacingMs;
    package.created = int64_t(Portal::Time::Clock());
    package.ticket = ticket;
    // needConnected true: a link that exists but is not connected refuses the package too.
    if (!m_deviceComm.appendToLink(package, true)) {
        log->dbgPrintf(DBG_ERROR, "sendCommand", 0, "%s", "Communication is failed");
        return false;
    }
    return true;
}

bool CCommSpacesManage::sendSentence(const std::string& line)
{
    // While a Wi-Fi job holds the link or the module's configuration mode is on, the line would
    // reach the module instead.
    if (m_deviceComm.linkOwner() != CDeviceComm::LINK_OWNER_NMEA) {
        Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(
            DBG_WARNING, "sendSentence", 0, "Not sent, the Wi-Fi job holds the device's link:%s",
            line.substr(0, line.find_first_of("\r\n")).c_str());
        return false;
    }
    return sendCommand(line.data(), int(line.size()));
}

void CCommSpacesManage::commCommDataSaved(COMM::CCommData* item)
{
    m_deviceComm.setComm(item);
    m_deviceComm.connectSetup();
    // Last, so that detection starts only once the link's lines are delivered to the handler.
    m_deviceComm.getSentenceHandle().setDevDetectState(DEV_STATE_LINK_SAVED);
}
