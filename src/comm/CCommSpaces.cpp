/*
 * Owns the program's communication links (serial ports, network sockets and at most one log link)
 * and runs their upkeep on a thread of their own. initCommSpaceTh starts that thread. Its start
 * builds the links from the configuration and starts a periodic timer, whose tick (onTimerOne)
 * does all list changes. Other threads ask for links to be added or released through two one-slot
 * mailboxes guarded by m_mailboxMutex. The comm thread queues its own requests in unlocked lists.
 * end sets m_endFlag, brings the next tick forward so it releases every link and sets m_released,
 * waits for that, then stops the thread. The comm* hooks are called at fixed points in these
 * steps.
 */
#include "comm/CCommSpaces.h"

#include "comm/CSerialPort.h"
#include "comm/CommIni.h"
#include "support/CThread.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>

using namespace COMM;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

} // namespace

// The two pointer types are registered so that they can travel through queued signal connections.
CCommSpaces::CCommSpaces(bool buildLog, QObject* parent)
    : QObject(parent)
    , m_buildLog(buildLog)
{
    setObjectName(QStringLiteral("CommSpaces"));
    qRegisterMetaType<COMM::CCommData*>("COMM::CCommData*");
    qRegisterMetaType<COMM::CLogListener*>("COMM::CLogListener*");
}

CCommSpaces::~CCommSpaces()
{
    Log()->dbgPrintf(DBG_LEAVE, "~CCommSpaces", 0, "%s", "Start");
    // Without end(), the release tick never runs, so the links are dropped in the destructor
    // itself rather than on their thread.
    if (m_thread && m_thread->isRunning()) {
        Log()->dbgPrintf(DBG_ERROR, "~CCommSpaces", 0, "%s", "The thread still runs: end() was not called.");
        m_endFlag = true;
        stopThread();
    }
    disconnect();
    m_logListener = nullptr;
    Log()->dbgPrintf(DBG_LEAVE, "~CCommSpaces", 0, "%s", "End");
    // Normally the shutdown tick has emptied the list; the thread no longer runs in any case.
    m_commList.clear();
}

bool CCommSpaces::isCommThread() const
{
    return m_thread && QThread::currentThread() == m_thread;
}

bool CCommSpaces::initCommSpaceTh()
{
    // Only one thread per object; a second call fails and keeps the first thread.
    if (m_thread) {
        Log()->dbgPrintf(DBG_ERROR, "initCommSpaceTh", 0, "%s", "The thread is already exist.");
        return false;
    }
    try {
        m_thread = new CThread(this, true);
        m_thread->setObjectName(QStringLiteral("CommSpaces Thread"));
        // Made here and handed to the thread, so that end() can always reach the thread through it.
        m_timer = new QTimer;
        m_timer->moveToThread(m_thread);
        commInitThreadReady(m_thread);
        // Connected after the hook, so that it runs after any finished() slot the application
        // connected there: end() frees those slots when it cuts the thread's connections.
        connect(
            m_thread, &QThread::finished, this,
            [this] {
                // The thread's last act, under a std::mutex so that race checkers see everything
                // it did as done before end() or the destructor go on. Taken before the timer is
                // touched: end() reads the timer before it takes this lock.
                std::lock_guard<std::mutex> lock(m_endMutex);
                delete m_timer;
                m_timer = nullptr;
                m_threadEnded = true;
            },
            Qt::DirectConnection);
        // started is emitted in the new thread, and the direct connection makes onCommThStarted
        // run there.
        connect(m_thread, &QThread::started, this, &CCommSpaces::onCommThStarted, Qt::DirectConnection);
        m_thread->start(QThread::InheritPriority);
        return true;
    } catch (const std::exception& e) {
        Log()->dbgPrintf(DBG_CRITICAL, "initCommSpaceTh", 0, "%s", e.what());
        return false;
    }
}

void CCommSpaces::onCommThStarted()
{
    const QByteArray name = objectName().toUtf8();
    Log()->dbgPrintf(DBG_INFO, "onCommThStarted", 0, "%s Thread Started, ID:%d", name.constData(),
                     static_cast<int>(reinterpret_cast<intptr_t>(QThread::currentThreadId())));
    initCommConnt();
    m_timer->setInterval(m_timerInterval);
    // A direct connection from a timer living in the comm thread runs each tick in that thread,
    // which all list changes rely on.
    connect(m_timer, &QTimer::timeout, this, &CCommSpaces::onTimerOne, Qt::DirectConnection);
    m_timer->start();
}

void CCommSpaces::initCommConnt()
{
    Log()->dbgPrintf(DBG_INFO, "initCommConnt", 0, "%s", "");
    if (m_buildLog)
        buildCommLog();
    readCommConnect();
    commReadCommConnect();
    // Setup iterates a copy of the pointers, so a change to m_commList during connectSetup cannot
    // invalidate the loop.
    std::vector<CCommData*> items;
    for (const auto& item : m_commList)
        items.push_back(item.get());
    for (CCommData* item : items)
        connectSetup(item);
    commInitCommConnt();
    emit signalCommConntReady();
}

void CCommSpaces::buildCommLog()
{
    SCommConntProfile profile;
    profile.conntSetting = BuildConntLink(SENSOR_REPLAY_LOG, U"I62Log", PRIMARY_POS_LOG, false);
    profile.commType = COMM_TYPE_LOG;
    profile.logConfig = BuildLogConfig(LOG_REPLAY);
    profile.debugConfig = {true, 0};
    // For a log profile connectSensorComm always returns null, so nothing is enabled here.
    if (CServiceComm* service = connectSensorComm(profile))
        enableService(service);
}

void CCommSpaces::readCommConnect()
{
    for (const SCommConntProfile& profile : ReadCommConnect(CommIniPath(m_envPath))) {
        if (CServiceComm* service = connectSensorComm(profile))
            enableService(service);
    }
}

CServiceComm* CCommSpaces::connectSensorComm(const SCommConntProfile& profile)
{
    const SENSOR_DEVICE_T sensor = profile.conntSetting.sensorType;
    const SOCKET_TYPE socketType = profile.networkConfig.socketType;
    switch (profile.commType) {
    case COMM_TYPE_NETWORK:
        // Network profiles need a socket type from SOCKET_TCP_SERVER to SOCKET_UDP_CLIENT; any
        // other type makes no link.
        if (socketType < SOCKET_TCP_SERVER || socketType > SOCKET_UDP_CLIENT)
            return nullptr;
        [[fallthrough]];
    case COMM_TYPE_SERIAL: {
        const CCommData* item = addCommItem(profile, GetRawDataTypeBasisSensor(sensor, profile.commType, socketType));
        return item ? item->getService() : nullptr;
    }
    case COMM_TYPE_LOG:
        // One log link at most, and it is never enabled or reported as connected here.
        if (!m_logListener) {
            const CCommData* item =
                addCommItem(profile, GetRawDataTypeBasisSensor(sensor, COMM_TYPE_NETWORK, SOCKET_INVALID));
            if (item) {
                m_logListener = item->getLogListener();
                emit signalCommLogReady(m_logListener);
            }
        }
        return nullptr;
    default:
        return nullptr;
    }
}

CCommData* CCommSpaces::addCommItem(const SCommConntProfile& profile, RAWDATA_TYPE type)
{
    auto item = std::make_unique<CCommData>();
    bool made = false;
    switch (profile.commType) {
    case COMM_TYPE_SERIAL:
        made = item->createSerialPort(profile, type) != nullptr;
        break;
    case COMM_TYPE_NETWORK:
        made = item->createNetworkSocket(profile, type) != nullptr;
        break;
    case COMM_TYPE_LOG:
        made = item->createLog(profile, type) != nullptr;
        break;
    default:
        break;
    }
    // On failure the unique_ptr frees the half-made item and the list is unchanged.
    if (!made)
        return nullptr;
    CCommData* added = item.get();
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        // Other threads search the list under m_listMutex (getCommData, matchCommExceptConnt), so
        // changes take it too. m_commCount is counted outside it.
        m_commList.push_back(std::move(item));
    }
    ++m_commCount;
    return added;
}

void CCommSpaces::enableService(CServiceComm* service)
{
    service->setEnable(true);
    // Only a link that is connected at once is reported here. Others are reported when
    // updateFailedConnt reconnects them.
    if (service->isConnected())
        emit signalCommConnted(findItem(service));
}

void CCommSpaces::connectSetup(CCommData* item)
{
    if (item)
        commConnectSetup(item);
    else
        Log()->dbgPrintf(DBG_ERROR, "connectSetup", 0, "%s", "Communication is empty.");
}

void CCommSpaces::saveCommData(const SCommConntProfile* profile)
{
    if (!profile)
        return;
    const SCommConntProfile copy = *profile;
    CServiceComm* service = nullptr;
    // A profile with no sensor makes no link. The hooks and the saved signal still run, with a
    // null item that connectSetup only logs.
    if (copy.conntSetting.sensorType != SENSOR_NOT_CONNECTED) {
        service = connectSensorComm(copy);
        if (service)
            enableService(service);
    }
    CCommData* item = service ? findItem(service) : nullptr;
    connectSetup(item);
    commCommDataSaved(item);
    emit signalCommDataSaved();
}

void CCommSpaces::deleteCommData(CCommData* item)
{
    if (!item)
        return;
    if (CServiceComm* service = item->getService())
        service->disconnect();
    commDeleteCommData(item);
    deleteCommItem(item);
    commCommDataDeleted();
    emit signalCommDataDeleted();
}

void CCommSpaces::deleteCommItem(CCommData* item)
{
    // The item is taken out under the lock and destroyed when owned goes out of scope at the end
    // of this function, after logging and disconnecting.
    std::unique_ptr<CCommData> owned;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        const auto at = std::find_if(m_commList.begin(), m_commList.end(),
                                     [item](const std::unique_ptr<CCommData>& listed) { return listed.get() == item; });
        // An item not in the list is ignored and the count is not changed.
        if (at == m_commList.end())
            return;
        owned = std::move(*at);
        m_commList.erase(at);
    }
    --m_commCount;
    forgetLogLink(owned.get());
    Log()->dbgPrintf(DBG_INFO, "deleteCommItem", 0, "%s", owned->getSetupInfo().c_str());
    if (CServiceComm* service = owned->getService())
        service->disconnect();
}

void CCommSpaces::clearCommItems()
{
    std::vector<std::unique_ptr<CCommData>> items;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        // The whole list is taken under the lock in one swap, then each item is disconnected and
        // destroyed outside it.
        items.swap(m_commList);
    }
    m_commCount = 0;
    m_logListener = nullptr;
    for (std::unique_ptr<CCommData>& item : items) {
        if (CServiceComm* service = item->getService())
            service->disconnect();
        item.reset();
    }
}

void CCommSpaces::releaseTh()
{
    // The timer is deleted when the thread finishes; stopping it ends the ticks.
    m_timer->stop();
    commReleaseTh();
}

void CCommSpaces::forgetLogLink(const CCommData* item)
{
    if (item->getLogListener() && item->getLogListener() == m_logListener)
        m_logListener = nullptr;
}

CCommData* CCommSpaces::findItem(const CServiceComm* service) const
{
    // Takes no lock itself; getCommData wraps it in m_listMutex.
    for (const auto& item : m_commList)
        if (item->getService() == service)
            return item.get();
    return nullptr;
}

bool CCommSpaces::contains(const CCommData* item) const
{
    return std::any_of(m_commList.begin(), m_commList.end(),
                       [item](const std::unique_ptr<CCommData>& listed) { return listed.get() == item; });
}

CCommData* CCommSpaces::getCommData(CServiceComm* service) const
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return findItem(service);
}

// True only when the item is still listed, matchExceptConnt(true, true, true) holds for it, and
// either no service was given or the item belongs to a different one.
bool CCommSpaces::matchCommExceptConnt(CCommData* item, CServiceComm* service) const
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    if (!contains(item) || !item->matchExceptConnt(true, true, true))
        return false;
    return !service || item->getService() != service;
}

// Requests --------------------------------------------------------------------------------

void CCommSpaces::postToMailbox(const char* operation, const std::function<bool()>& tryPost)
{
    // The caller blocks, retrying every MailboxWaitMs while the slot is taken. The request is
    // dropped once the thread stops or end has begun.
    while (!tryPost()) {
        if (!m_thread || !m_thread->isRunning() || m_endFlag) {
            Log()->dbgPrintf(DBG_ERROR, operation, 0, "%s",
                             "The communication thread does not run: the request is dropped.");
            return;
        }
        QThread::msleep(MailboxWaitMs);
    }
}

void CCommSpaces::saveComm(SCommConntProfile& profile)
{
    emit signalCommDataSave();
    setNewCommProfileCmd(profile);
}

void CCommSpaces::deleteComm(CCommData* item)
{
    setCommReleaseCmd(item, false);
    emit signalCommDataDelete(item);
}

void CCommSpaces::setNewCommProfileCmd(SCommConntProfile& profile)
{
    if (isCommThread()) {
        // On the comm thread, waiting for the mailbox would block the tick that empties it, so the
        // request goes to a list only that thread touches.
        m_ownProfiles.push_back(profile);
        return;
    }
    // The profile is captured by reference, which holds because postToMailbox returns only after
    // the last try.
    postToMailbox("setNewCommProfileCmd", [this, &profile] {
        std::lock_guard<std::mutex> lock(m_mailboxMutex);
        if (m_newProfileCmd)
            return false;
        m_newProfileCmd = std::make_unique<SCommConntProfile>(profile);
        return true;
    });
}

void CCommSpaces::setCommReleaseCmd(CCommData* item, bool keep)
{
    if (isCommThread()) {
        m_ownReleases.push_back({item, keep});
        return;
    }
    postToMailbox("setCommReleaseCmd", [this, item, keep] {
        std::lock_guard<std::mutex> lock(m_mailboxMutex);
        if (m_releaseCmd)
            return false;
        m_releaseCmd = std::make_unique<SReleaseRequest>(SReleaseRequest{item, keep});
        return true;
    });
}

void CCommSpaces::clearNewCommProfileCmd()
{
    std::lock_guard<std::mutex> lock(m_mailboxMutex);
    m_newProfileCmd.reset();
}

void CCommSpaces::clearCommReleaseCmd()
{
    std::lock_guard<std::mutex> lock(m_mailboxMutex);
    m_releaseCmd.reset();
}

bool CCommSpaces::isConnecting()
{
    // Sees only the mailbox, not requests the comm thread queued for itself.
    std::lock_guard<std::mutex> lock(m_mailboxMutex);
    return m_newProfileCmd != nullptr;
}

bool CCommSpaces::isDisconnecting()
{
    std::lock_guard<std::mutex> lock(m_mailboxMutex);
    return m_releaseCmd != nullptr;
}

// Maintenance tick ------------------------------------------------------------------------

void CCommSpaces::onTimerOne()
{
    {
        std::lock_guard<std::mutex> lock(m_endMutex);
        // Once everything is released, any tick still pending just stops the timer.
        if (m_released) {
            m_timer->stop();
            return;
        }
    }
    repairComm();
    inspectCommData();
    // On ending, the tick's own requests are handled first. Then the timer stops, every link is
    // dropped, and the waiting end() is woken through m_released.
    if (m_endFlag) {
        releaseTh();
        clearCommItems();
        {
            std::lock_guard<std::mutex> lock(m_endMutex);
            m_released = true;
        }
        m_endCondition.notify_all();
        return;
    }
    if (m_commList.empty())
        return;
    updateFailedConnt();
    commCycleChecking();
}

void CCommSpaces::queueOwnRelease(CCommData* item)
{
    // Requests are deduplicated so that a lost port found on several ticks is released once; such
    // releases never keep the link.
    const bool queued = std::any_of(m_ownReleases.begin(), m_ownReleases.end(),
                                    [item](const SReleaseRequest& request) { return request.item == item; });
    if (!queued)
        m_ownReleases.push_back({item, false});
}

void CCommSpaces::repairComm()
{
    for (const auto& item : m_commList) {
        const CSerialPort* port = item->getSerialPort();
        if (item->getCommType() == COMM_TYPE_SERIAL && port && port->isLost())
            queueOwnRelease(item.get());
    }
}

void CCommSpaces::inspectCommData()
{
    // Releases first, all of them, before any item is made: a new item may take the address
    // of one just deleted, and a request for the old one must not find it.
    std::vector<SReleaseRequest> releases;
    {
        std::lock_guard<std::mutex> lock(m_mailboxMutex);
        if (m_releaseCmd) {
            releases.push_back(*m_releaseCmd);
            m_releaseCmd.reset();
        }
    }
    // The mailbox release comes first, then the comm thread's own.
    releases.insert(releases.end(), m_ownReleases.begin(), m_ownReleases.end());
    m_ownReleases.clear();
    for (const SReleaseRequest& request : releases)
        releaseCommData(request);

    std::deque<SCommConntProfile> profiles;
    // Swapped after the releases, so a kept link's profile queued by releaseCommData is rebuilt in
    // the same tick. Example: release with keep true deletes the item, queues its profile, and
    // saveCommData recreates it here.
    profiles.swap(m_ownProfiles);
    {
        std::lock_guard<std::mutex> lock(m_mailboxMutex);
        if (m_newProfileCmd) {
            profiles.push_back(*m_newProfileCmd);
            m_newProfileCmd.reset();
        }
    }
    for (const SCommConntProfile& profile : profiles)
        saveCommData(&profile);
}

void CCommSpaces::releaseCommData(const SReleaseRequest& request)
{
    CCommData* item = request.item;
    if (!contains(item)) {
        Log()->dbgPrintf(DBG_WARNING, "inspectCommData", 0, "%s",
                         "The connection to release is no longer in the list.");
        return;
    }
    if (request.keep)
        item->keepComm();
    // A kept link with a real connection type is re-queued to be built again from its profile.
    if (item->isKeep()) {
        const SCommConntProfile profile = item->getProfile();
        if (profile.commType != COMM_TYPE_NONE)
            m_ownProfiles.push_back(profile);
    }
    deleteCommData(item);
}

void CCommSpaces::updateFailedConnt()
{
    const int count = static_cast<int>(m_commList.size());
    // m_examinedPos is a 1-based cursor that moves round the list, so each tick tries to reconnect
    // at most one down link. Items for which matchExceptConnt(true, true, true) holds are skipped,
    // and the cursor steps past them.
    if (m_examinedPos >= count)
        m_examinedPos = 0;
    ++m_examinedPos;
    int position = 0;
    for (const auto& listed : m_commList) {
        CCommData* item = listed.get();
        ++position;
        if (item->matchExceptConnt(true, true, true)) {
            if (m_examinedPos <= position)
                ++m_examinedPos;
            continue;
        }
        if (position != m_examinedPos)
            continue;
        // Example: list A (up), B (down), cursor 1. A is at the cursor and up, so the cursor moves
        // to 2. B is at 2 and down, so it is retried, and the tick ends. Next tick the cursor 2 is
        // at the count and wraps to 1.
        if (item->isUp()) {
            ++m_examinedPos;
            continue;
        }
        if (reconntComm(item)) {
            item->resetReConntedCount();
        } else if (item->countFailedAttempt()) {
            queueOwnRelease(item);
            emit signalCommDataDelete(item);
            if (const CSerialPort* port = item->getSerialPort())
                emit signalCommOpenFailed(QString::fromLatin1(port->getSerialConfig().portName), port->openError());
        }
        return;
    }
    // No link was tried this pass; the next tick starts again from the first item.
    m_examinedPos = 0;
}

bool CCommSpaces::reconntComm(CCommData* item)
{
    if (!item->reconnect())
        return false;
    Log()->dbgPrintf(DBG_INFO, "reconntComm", 0, "%s", item->getSetupInfo().c_str());
    emit signalCommConnted(item);
    return true;
}

// Shutdown ----------------------------------------------------------------------------------

void CCommSpaces::end()
{
    m_endFlag = true;
    // Pending events are handled first, so queued work is not left behind.
    QCoreApplication::processEvents();
    if (!m_thread || !m_thread->isRunning())
        return;
    if (m_commCount > 0) {
        // The next tick releases everything; bring it forward rather than wait for the timer.
        QMetaObject::invokeMethod(m_timer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
        std::unique_lock<std::mutex> lock(m_endMutex);
        // Waits up to EndWaitMs for the tick to set m_released. Without links no such tick is
        // awaited.
        if (!m_endCondition.wait_for(lock, std::chrono::milliseconds(EndWaitMs), [this] { return m_released; }))
            Log()->dbgPrintf(DBG_ERROR, "end", 0, "The connections were not released within %lu ms.", EndWaitMs);
    }
    stopThread();
    // Cuts the thread's remaining connections, including the finished slots of the application's
    // hook.
    m_thread->disconnect();
}

void CCommSpaces::stopThread()
{
    m_thread->stop(EndWaitMs);
    std::lock_guard<std::mutex> lock(m_endMutex);
    // m_threadEnded is set only by the finished slot under m_endMutex, so false here means the
    // timer was not deleted by it.
    if (!m_threadEnded)
        Log()->dbgPrintf(DBG_ERROR, "end", 0, "%s", "The thread ended without its closing steps.");
}
