/*
 * Implements the transport base: packages are queued under a lock of their own, and a 100 ms timer
 * on the transport's thread sends them under the transport's mutex, each due package in turn,
 * while no reply is awaited and the head's spacing has passed. Received chunks are filed into the
 * receive handle by raw data type, and one signal goes out when the last chunk of a read has come.
 * A reset from another thread cannot reach the awaited reply itself; it raises m_replyDropAsked,
 * which takeDuePackage consumes before taking anything. Ticket counters only rise, so any thread
 * can wait on them.
 */
#include "comm/CServiceComm.h"

#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace COMM {

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

int64_t Now()
{
    return static_cast<int64_t>(Portal::Time::Clock());
}

} // namespace

// The send timer starts here, so queued packages may go out from construction on.
CServiceComm::CServiceComm(const COMM_CONNT_SETTING& setting, RAWDATA_TYPE rawDataType)
    : m_rawHandle(std::make_unique<CRawDataHandle>())
    , m_rawDataType(rawDataType)
    , m_conntSetting(setting)
    , m_primaryPosDev(setting.devPrimaryPos)
    , m_lastRxTime(Portal::Time::WallClock())
{
    timerSetup(true);
}

// The timer stops first so that no tick sends during teardown; the packages still queued are then
// marked done, so nobody waits on their tickets.
CServiceComm::~CServiceComm()
{
    timerSetup(false);
    disconnect();
    clearTxPackage();
}

// The base writes nothing and reports failure, so each package taken counts as done but never
// written.
bool CServiceComm::commTxPackageSender(STxPackage)
{
    return false;
}

// Both directions do nothing when already in that state. The timer has no parent, so it is deleted
// here, after its connection to this object is cut.
void CServiceComm::timerSetup(bool start)
{
    if (start) {
        if (m_txTimer)
            return;
        m_txTimer = new QTimer;
        m_txTimer->setInterval(TxTimerInterval);
        connect(m_txTimer, &QTimer::timeout, this, &CServiceComm::onTxDataTimer);
        m_txTimer->start();
        return;
    }
    if (!m_txTimer)
        return;
    m_txTimer->stop();
    m_txTimer->disconnect(this);
    delete m_txTimer;
    m_txTimer = nullptr;
}

void CServiceComm::boundPackage(STxPackage& package)
{
    // A length past either end is clamped: -3 becomes 0, and the warning names 0.
    if (package.len > STxPackage::DataSize || package.len < 0) {
        Log()->dbgPrintf(DBG_WARNING, "appendToTxPackageQ", 0, "package length %d cut to %d", package.len,
                         package.len < 0 ? 0 : STxPackage::DataSize);
        package.len = std::clamp(package.len, 0, STxPackage::DataSize);
    }
    if (package.response.terminateExpected())
        Log()->dbgPrintf(DBG_WARNING, "appendToTxPackageQ", 0, "expected reply cut to %d characters",
                         SResponseInform::ExpectedSize - 1);
}

void CServiceComm::appendToTxPackageQ(const STxPackage& package, bool atBack)
{
    // A refused package still has its ticket marked done, so a caller waiting on txTicketDone does
    // not hang.
    if (!m_enable) {
        noteTicketDone(package.ticket);
        return;
    }
    // The copy is bounded before the lock, which then covers only the push.
    STxPackage bounded = package;
    boundPackage(bounded);
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    if (atBack)
        m_txQueue.push_back(bounded);
    else
        m_txQueue.push_front(bounded);
}

void CServiceComm::onTxDataTimer()
{
    txPackageSender();
}

void CServiceComm::txPackageSender()
{
    // Read once, so every package of this tick is traced or none.
    const bool trace = (m_traceBits.load() & SDebugConfig::TraceSent) != 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    STxPackage package;
    // Sends every due package in one tick; stops when the queue empties, a reply is awaited or the
    // head's spacing has not passed.
    while (takeDuePackage(&package, Now())) {
        if (failsCheckSame(package)) {
            noteTicketDone(package.ticket);
            continue;  // dropped: not sent, not traced, not timed
        }
        // Recorded before the write, so checkSame compares with the last package tried, written or
        // not.
        m_lastTxPackage = package;
        const bool written = commTxPackageSender(package);
        noteTicketDone(package.ticket, written);
        if (written)
            m_txBytes += static_cast<uint64_t>(std::max(package.len, 0));
        // Only a written package waits for its reply, so a failed write does not stall the queue.
        if (written && package.response.isAwaited())
            setResponsePass(package.response);
        if (trace)
            printMsg(package.data, package.len, written ? "send" : "failed to send");
        // Stamped after failed writes too: spacing counts from each attempt.
        m_lastSendClock = Now();
    }
}

bool CServiceComm::takeDuePackage(STxPackage* package, int64_t now)
{
    // The reply is dropped and asked for first, outside the queue's lock: the receive handle's
    // lock comes before it.
    if (m_replyDropAsked.exchange(false))
        m_rawHandle->resetResponsePass();
    // checkResponseWaiting gives up an expired reply, so a lost reply holds the queue only until
    // its time-out.
    if (isAwaitingReply(now))
        return false;
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    // A reset came meanwhile: what follows it waits until its reply is dropped.
    if (m_replyDropAsked || m_txQueue.empty() || isPacing(m_txQueue.front(), now))
        return false;
    *package = m_txQueue.front();
    m_txQueue.pop_front();
    return true;
}

bool CServiceComm::checkTxWaiting(const STxPackage& package)
{
    const int64_t now = Now();
    return isAwaitingReply(now) || isPacing(package, now);
}

bool CServiceComm::isAwaitingReply(int64_t now)
{
    return m_rawHandle->checkResponseWaiting(now);
}

bool CServiceComm::isPacing(const STxPackage& package, int64_t now) const
{
    // Unsigned, so a now before the last send gives a huge gap and never holds. With spacing 50
    // and the last send at 1000, now 1030 holds (30 < 50) and now 1050 does not. A negative
    // spacing counts as 0.
    const uint64_t sinceLastSend = static_cast<uint64_t>(now - m_lastSendClock);
    return sinceLastSend < static_cast<uint64_t>(std::max(package.spacing, 0));
}

void CServiceComm::setResponsePass(const SResponseInform& reply)
{
    m_rawHandle->setResponsePass(reply, Now());
}

bool CServiceComm::failsCheckSame(const STxPackage& package) const
{
    if (!package.checkSame)
        return false;
    // With checkSame, an empty package is always dropped.
    if (package.len <= 0)
        return true;
    const size_t count = std::min<size_t>(static_cast<size_t>(package.len), STxPackage::DataSize);
    // Only the new package's len bytes are compared: after "ABC", a package "AB" of length 2
    // matches and is dropped.
    return std::memcmp(package.data, m_lastTxPackage.data, count) == 0;
}

void CServiceComm::clearTxPackage()
{
    dropQueue(REPLY_KEPT);
}

void CServiceComm::dropQueue(REPLY_DROP reply)
{
    // The queue is swapped out under the lock and the tickets are marked done after it, so the
    // lock stays short and a reader who sees them done finds none of them queued.
    std::deque<STxPackage> old;
    {
        std::lock_guard<std::mutex> lock(m_txQueueMutex);
        old.swap(m_txQueue);
        // Raised under the same lock that empties the queue, so takeDuePackage, which checks the
        // flag under that lock, takes nothing queued after the reset before the reply is dropped.
        if (reply == REPLY_DROPPED_BY_OWN_THREAD)
            m_replyDropAsked = true;
    }
    for (const STxPackage& package : old)
        noteTicketDone(package.ticket);
}

void CServiceComm::noteTicketDone(uint64_t ticket, bool written)
{
    // Written first: a reader that sees the ticket done sees whether it went.
    if (written) {
        uint64_t sent = m_txTicketWritten;
        // Raises the counter to the ticket, never lowers it: with 7 stored, ticket 5 leaves 7 and
        // ticket 9 stores 9. A failed exchange reloads the stored value, so a larger one written
        // meanwhile ends the loop.
        while (ticket > sent && !m_txTicketWritten.compare_exchange_weak(sent, ticket)) {
        }
    }
    uint64_t done = m_txTicketDone;
    while (ticket > done && !m_txTicketDone.compare_exchange_weak(done, ticket)) {
    }
}

bool CServiceComm::isOwnThread() const
{
    return QThread::currentThread() == thread();
}

void CServiceComm::reset()
{
    // On the owning thread the reply is dropped at once, before the queue, with no flag needed.
    if (isOwnThread()) {
        m_rawHandle->resetResponsePass();
        clearTxPackage();
        return;
    }
    dropQueue(REPLY_DROPPED_BY_OWN_THREAD);
}

void CServiceComm::release()
{
    reset();
}

void CServiceComm::rxPackageProc(const QByteArray& data, bool more)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stamped even for an empty chunk, so any read counts as activity for checkTimeOut.
    updateRxTime();
    if (data.isEmpty())
        return;
    // Read once so that filing and signalling agree if setRawDataType runs meanwhile.
    const RAWDATA_TYPE type = m_rawDataType;
    rawDataHandle(data, type);
    if (!more)
        rawDataDistribution(type);
}

bool CServiceComm::isTxIdle()
{
    // Waits for a package being written, which txPackageSender sends under the same mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    return !isAwaitingReply(Now()) && !isTxRequest();
}

void CServiceComm::rawDataHandle(const QByteArray& chunk, RAWDATA_TYPE type)
{
    // While disabled nothing is filed, but the chunk is still traced; an unknown type is neither
    // filed nor traced.
    if (m_enable) {
        if (IsMessageType(type)) {
            m_rawHandle->appendToLogMsgQ(chunk);
            m_rawHandle->appendToMsgQ(chunk, m_conntSetting.splitLines);
        } else if (type == RAWDATA_SENTENCE) {
            m_rawHandle->appendToLogMsgQ(chunk);
            m_rawHandle->appendToSentQ(chunk);
        } else if (type == RAWDATA_BIN) {
            m_rawHandle->appendToBinQ(chunk);
        } else if (type == RAWDATA_CMD) {
            m_rawHandle->appendToCmdQ(chunk);
        } else {
            return;
        }
    }
    if (m_traceBits.load() & SDebugConfig::TraceReceived)
        printMsg(chunk.constData(), chunk.size(), "receive");
}

void CServiceComm::rawDataDistribution(RAWDATA_TYPE type)
{
    const char commType = static_cast<char>(m_commType.load());
    // Message and sentence signals go out while disabled too; binary and command signals only
    // while enabled.
    if (IsMessageType(type))
        emit signalRxMessage(this, commType);
    else if (type == RAWDATA_SENTENCE)
        emit signalRxSentence(this, commType);
    else if (type == RAWDATA_BIN && m_enable)
        emit signalRxBinData(this);
    else if (type == RAWDATA_CMD && m_enable)
        emit signalRxCmdData(this);
}

void CServiceComm::printMsg(const char* bytes, int count, const std::string& header)
{
    if (!bytes)
        return;
    std::string text;
    if (m_traceAsText) {
        // Text stops at the first NUL inside count; a count of 0 or less gives empty text.
        if (count > 0)
            text.assign(bytes, strnlen(bytes, static_cast<size_t>(count)));
    } else {
        // The log keeps at most MaxNoteLength characters: build no more than that.
        static const char digits[] = "0123456789ABCDEF";
        // Three characters per byte: bytes 0D 0A give "0D 0A ".
        const int shown = std::min(count, SysDebug::MaxNoteLength / 3 + 1);
        text.reserve(static_cast<size_t>(std::max(shown, 0)) * 3);
        for (int i = 0; i < shown; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            text += digits[byte >> 4];
            text += digits[byte & 0x0F];
            text += ' ';
        }
    }
    Log()->dbgPrintf(DBG_INFO, "printMsg", 0, "%s %s", header.c_str(), text.c_str());
}

void CServiceComm::updateConnected()
{
    // The silence counts from here: stamped before the link is seen connected.
    updateRxTime();
    m_connected = true;
    connectSetup();
}

void CServiceComm::setDebugConfig(const SDebugConfig& config)
{
    m_traceAsText = config.isString;
    m_traceBits = config.msgOut;
}

SDebugConfig CServiceComm::getDebugConfig() const
{
    SDebugConfig config;
    config.isString = m_traceAsText;
    config.msgOut = m_traceBits;
    return config;
}

COMM_CONNT_SETTING CServiceComm::getConntSetting() const
{
    COMM_CONNT_SETTING setting = m_conntSetting;
    // The role lives in its own atomic, which may have been set since; the copy takes it from
    // there.
    setting.devPrimaryPos = m_primaryPosDev;
    return setting;
}

SCommConntProfile CServiceComm::makeProfile(COMM_TYPE commType) const
{
    SCommConntProfile profile;
    profile.conntSetting = getConntSetting();
    profile.commType = commType;
    profile.debugConfig = getDebugConfig();
    return profile;
}

void CServiceComm::nameAfterDevice()
{
    setObjectName(QString::fromStdU32String(DevNameText(m_conntSetting)));
}

void CServiceComm::logLeave(const char* operation, const char* step) const
{
    const QByteArray name = objectName().toUtf8();
    Log()->dbgPrintf(DBG_LEAVE, operation, 0, "Name:%s %s", name.constData(), step);
}

void CServiceComm::updateRxTime()
{
    // The clock before the time: CDeviceComm::silentSince reads them the other way round.
    m_lastRxClock = Now();
    m_lastRxTime = Portal::Time::WallClock();
}

void CServiceComm::initial()
{
    // Cleared in place rather than replaced: consumers may hold the handle's address.
    m_rawHandle->clearAllData();
    // With the reply dropped and the queues empty, the transport begins as if new; its clock of
    // last receipt starts from 0.
    m_rawHandle->resetResponsePass();
    m_enable = true;
    m_lastRxTime = Portal::Time::WallClock();
    m_lastRxClock = 0;
}

void CServiceComm::copyToTxPackageQ(const std::deque<STxPackage>& packages, bool atBack)
{
    // While disabled the packages are discarded without their tickets being marked done.
    if (!m_enable)
        return;
    std::deque<STxPackage> bounded(packages);
    for (STxPackage& package : bounded)
        boundPackage(package);
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    // Either way the copied packages keep their own order.
    if (atBack)
        m_txQueue.insert(m_txQueue.end(), bounded.begin(), bounded.end());
    else
        m_txQueue.insert(m_txQueue.begin(), bounded.begin(), bounded.end());
}

void CServiceComm::swapTxPackages(std::deque<STxPackage>* packages)
{
    if (!packages)
        return;
    for (STxPackage& package : *packages)
        boundPackage(package);
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    // The caller gets the old queue back; its tickets are not marked done.
    m_txQueue.swap(*packages);
}

bool CServiceComm::queueNextTxPackage(STxPackage* out, bool remove)
{
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    if (m_txQueue.empty())
        return false;
    // A null out just tests for a head; remove false only peeks.
    if (out)
        *out = m_txQueue.front();
    if (remove)
        m_txQueue.pop_front();
    return true;
}

bool CServiceComm::isTxRequest()
{
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    return !m_txQueue.empty();
}

bool CServiceComm::checkTxPkg(const STxPackage& package, const STxPackage* next, bool skipOnlyLast)
{
    // A package whose successor is onlyLast is refused when skipOnlyLast is asked; an accepted one
    // becomes the last sent.
    if (next && skipOnlyLast && next->onlyLast)
        return false;
    if (failsCheckSame(package))
        return false;
    m_lastTxPackage = package;
    return true;
}

bool CServiceComm::queueSerialPackageLast(STxPackage* out)
{
    std::lock_guard<std::mutex> lock(m_txQueueMutex);
    // Drops leading onlyLast packages but never the last in the queue. With A and B onlyLast
    // before C, A and B go, out is B, true. With only A and B, A goes, out is A, false, B stays.
    // Popped tickets are not marked done.
    while (!m_txQueue.empty() && m_txQueue.front().onlyLast) {
        if (m_txQueue.size() == 1)
            return false;
        if (out)
            *out = m_txQueue.front();
        m_txQueue.pop_front();
    }
    return true;
}

bool CServiceComm::checkTimeOut(long long seconds) const
{
    // A port not open yet, or no longer, says nothing of the device.
    return m_connected && Now() - m_lastRxClock > seconds * Portal::Time::MsPerSecond;
}

void CServiceComm::updateRxDataSize(int count)
{
    // -1 resets the count; other counts add up, wrapping at 2^32.
    if (count == -1)
        m_rxDataSize = 0;
    else
        m_rxDataSize += static_cast<uint32_t>(count);
}

} // namespace COMM
