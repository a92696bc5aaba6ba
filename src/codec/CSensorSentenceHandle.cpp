/*
 * Drains the sentences that a service's raw data handle has queued, copies each into a fixed-size
 * package, gives the overridable hook first claim on it, and passes `$` and `!` lines with room
 * for their line end to the decoder. decode() runs the parser, finds the group and subtype from
 * the formatter, and returns them with the AIS channel and a target MMSI. i62DecoderProc() turns
 * that result into signals according to the group and whether the service is a primary position
 * source. Checksum failures go into a bounded queue guarded by m_mutex. m_lastSecond is set by
 * decode() and read by closeCheckSumWindow(), so each parsed sentence can also close the checksum
 * window.
 */
#include "codec/CSensorSentenceHandle.h"

#include "codec/ais/AisMessage.h"
#include "codec/geometry/CpaGeometry.h"
#include "codec/records/CodecLock.h"
#include "codec/records/SensorStores.h"
#include "codec/records/ShipTable.h"
#include "codec/sentence/I62Dispatch.h"
#include "comm/CRawDataHandle.h"
#include "comm/CServiceComm.h"
#include "support/PortalStr.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QMetaMethod>
#include <cstring>
#include <ctime>
#include <string>

using VudaviRirev::SENSOR_I62_LISTENER;

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// Truncates to whole seconds: 1999 ms gives 1 and 2000 ms gives 2.
int64_t SecondsOf(uint64_t clockMs)
{
    return static_cast<int64_t>(clockMs / 1000);
}

// A null service counts as not primary, so its GNSS sentences emit nothing.
bool IsPrimaryPositionSource(const COMM::CServiceComm* service)
{
    return service && service->getConntSetting().devPrimaryPos != COMM::PRIMARY_POS_NO;
}

} // namespace

// The checksum window and the once-per-second update both start at the current second, so neither
// fires on the first sentence of that second.
CSensorSentenceHandle::CSensorSentenceHandle(QObject* parent)
    : QObject(parent)
    , m_windowStart(SecondsOf(Portal::Time::Clock()))
    , m_lastSecond(m_windowStart)
{
    qRegisterMetaType<QString>("QStringLog");
    resetI62Data();
}

CSensorSentenceHandle::~CSensorSentenceHandle()
{
    // The name is copied to UTF-8 before the queue is cleared, so both log lines show the same
    // text.
    const QByteArray name = objectName().toUtf8();
    Log()->dbgPrintf(DBG_LEAVE, "~CSensorSentenceHandle", 0, "Name:%s", name.constData());
    clearQueueData();
    Log()->dbgPrintf(DBG_LEAVE, "~CSensorSentenceHandle", 0, "Name:%s End", name.constData());
}

bool CSensorSentenceHandle::sensorSentenceProc(SENSOR_SENTENCE_PACKAGE&)
{
    return false;
}

void CSensorSentenceHandle::sensorAisListener(char*, int, char) {}

void CSensorSentenceHandle::sensorLongLine(const std::string&) {}

void CSensorSentenceHandle::resetI62Data()
{
    MsgCodecInitial();
    AisMessageInitial();
    AisBinMsgCodecInitial();
    ShipInitial();
    CpaInitial();
}

// Receiving ----------------------------------------------------------------------------------

void CSensorSentenceHandle::sentenceProc(COMM::CServiceComm* service, COMM::COMM_TYPE type)
{
    if (!service || !service->isEnable())
        return;
    COMM::CRawDataHandle* handle = service->getRawDataHandle();
    emitLogText(service, handle);

    SENSOR_SENTENCE_PACKAGE package;
    package.service = service;
    package.type = type;
    // m_line is a member reused for every line, and the loop runs until the handle reports no more
    // queued sentences.
    while (handle->queueNextSentence(&m_line)) {
        // A line too long for the package goes to the long-line hook and is never parsed.
        if (!takeLine(m_line, package)) {
            sensorLongLine(m_line);
            continue;
        }
        // A true return from the hook means it consumed the sentence. The base version returns
        // false, so every line goes on.
        if (sensorSentenceProc(package))
            continue;
        package.text[SENSOR_SENTENCE_ROOM - 1] = '\0'; // whatever the hook did
        // Only sentences that start with `$` or `!` are decoded; anything else is dropped without
        // a log entry.
        if (package.text[0] != '$' && package.text[0] != '!')
            continue;
        if (completeLineEnd(package))
            i62ParserProc(package);
    }
}

void CSensorSentenceHandle::emitLogText(COMM::CServiceComm* service, COMM::CRawDataHandle* handle)
{
    // Nobody to read it: the text is not built, the queue only emptied.
    static const QMetaMethod logSignal = QMetaMethod::fromSignal(&CSensorSentenceHandle::signalRxLogMsg);
    // With no receiver connected, the handle's log queue is still drained, so it cannot keep
    // growing between calls.
    if (!isSignalConnected(logSignal)) {
        while (handle->queueNextLogMsg(nullptr)) {
        }
        return;
    }
    const QString text = handle->takeLogText();
    if (!text.isEmpty())
        emit signalRxLogMsg(service, text);
}

bool CSensorSentenceHandle::takeLine(const std::string& line, SENSOR_SENTENCE_PACKAGE& package)
{
    // A line of exactly SENSOR_SENTENCE_MAX characters is accepted. The copy of size + 1 bytes
    // also brings the terminating NUL.
    if (line.size() > SENSOR_SENTENCE_MAX) {
        Log()->dbgPrintf(DBG_WARNING, "sentenceProc", 0, "line of %d characters skipped: longer than %d",
                         static_cast<int>(line.size()), static_cast<int>(SENSOR_SENTENCE_MAX));
        return false;
    }
    std::memcpy(package.text, line.c_str(), line.size() + 1);
    return true;
}

bool CSensorSentenceHandle::completeLineEnd(SENSOR_SENTENCE_PACKAGE& package)
{
    const size_t length = strnlen(package.text, sizeof package.text);
    // A return of 0 from the handle means the line end could not be added within the buffer, and
    // the sentence is skipped.
    if (COMM::CRawDataHandle::completeLineEnd(package.text, length, sizeof package.text) == 0) {
        Log()->dbgPrintf(DBG_WARNING, "sentenceProc", 0, "sentence of %d characters skipped: no room for its line end",
                         static_cast<int>(length));
        return false;
    }
    return true;
}

// Decoding -----------------------------------------------------------------------------------

void CSensorSentenceHandle::getI62DataFormatter(const char* sentence, char (&formatter)[4])
{
    I62_ADDRESS address;
    // The address field is read from at most SENSOR_SENTENCE_ROOM bytes, and its formatter is
    // copied whole, all 4 bytes.
    I62_ReadAddress(sentence, SENSOR_SENTENCE_ROOM, &address);
    std::memcpy(formatter, address.formatter, sizeof formatter);
}

void CSensorSentenceHandle::i62ParserProc(SENSOR_SENTENCE_PACKAGE& package)
{
    // One clock reading serves the codec clock and the handler's second.
    const uint64_t clockMs = Portal::Time::Clock();
    const int64_t now = SecondsOf(clockMs);
    const SDecoded decoded = decode(package, clockMs);
    // The checksum failure is queued before the window check, so it counts toward the window that
    // may close on this same sentence.
    if (decoded.result == I62_RESULT_CHECKSUM)
        appendToCheckSumErrorQ(package);
    // Runs for every parsed sentence, whether it decoded or not.
    closeCheckSumWindow(now);
    if (decoded.result != I62_RESULT_OK)
        return;
    // The listener is worked out again from the subtype here, because decode() does not return it.
    const SENSOR_I62_LISTENER listener = obtainI62ListenerType(decoded.subtype);
    i62DecoderProc(package, decoded.group, decoded.subtype, listener, decoded.targetMmsi);
    sensorAisListener(package.text, listener, static_cast<char>(decoded.channel));
}

CSensorSentenceHandle::SDecoded CSensorSentenceHandle::decode(SENSOR_SENTENCE_PACKAGE& package, uint64_t clockMs)
{
    CCodecLock lock;
    ShipSentenceReset();
    T1msTimerEventAt(clockMs);
    const int64_t now = SecondsOf(clockMs);
    I61162_Data_Structure record{};
    // The channel defaults to I62_ABSENT_U8 and keeps that value unless the sentence is a VDM or
    // VDO report.
    SDecoded decoded{I62_RESULT_OK, I62_GROUP_OTHER, I62_SUBTYPE_OTHER, I62_ABSENT_U8, 0};
    decoded.result = Parser(package.text, sizeof package.text, &record);
    // The first sentence of a second runs the once-per-second update, when it decodes.
    if (now > m_lastSecond) {
        // m_lastSecond moves on even when this sentence fails to decode, so that second gets no
        // update.
        m_lastSecond = now;
        if (decoded.result == I62_RESULT_OK)
            UpdataShipSensorData();
    }
    if (decoded.result == I62_RESULT_OK) {
        // The formatter as the address field gave it (getI62DataFormatter reads it the same way).
        I62_GetGroupType(&decoded.group, &decoded.subtype, record.formatter);
        const SENSOR_I62_LISTENER listener = obtainI62ListenerType(decoded.subtype);
        const bool aisReport = decoded.group == I62_GROUP_AIS &&
                               (listener == VudaviRirev::I62_LISTENER_VDM || listener == VudaviRirev::I62_LISTENER_VDO);
        if (aisReport)
            decoded.channel = record.data.encap.channel;
    }
    // Taken from ShipData[1] whatever the result. Only a VDM listener uses it.
    decoded.targetMmsi = static_cast<unsigned int>(ShipData[1].mmsi);
    return decoded;
}

SENSOR_I62_LISTENER CSensorSentenceHandle::obtainI62ListenerType(int subtype)
{
    // Example: subtype 29 maps to the VDM listener. Any subtype not listed, such as 7, maps to
    // NONE.
    switch (subtype) {
    case 1: // GGA
    case 2: // GLL
    case 6: // RMC
        return VudaviRirev::I62_LISTENER_POSITION;
    case 3: // GBS
    case 8: // ZDA
        return VudaviRirev::I62_LISTENER_GBS_ZDA;
    case 4:
        return VudaviRirev::I62_LISTENER_GSA;
    case 5:
        return VudaviRirev::I62_LISTENER_GSV;
    case 11:
        return VudaviRirev::I62_LISTENER_HDT;
    case 14:
        return VudaviRirev::I62_LISTENER_HDM;
    case 29:
        return VudaviRirev::I62_LISTENER_VDM;
    case 30:
        return VudaviRirev::I62_LISTENER_VDO;
    default:
        return VudaviRirev::I62_LISTENER_NONE;
    }
}

void CSensorSentenceHandle::i62DecoderProc(const SENSOR_SENTENCE_PACKAGE& package, int group, int subtype,
                                           SENSOR_I62_LISTENER listener, unsigned int targetMmsi)
{
    constexpr int ZDA_SUBTYPE = 8;
    const bool primary = IsPrimaryPositionSource(package.service);
    switch (group) {
    case I62_GROUP_AIS:
        // Own-ship VDO data is tagged as not primary when the service is not the primary position
        // source.
        if (listener == VudaviRirev::I62_LISTENER_VDO)
            emit signalFillAisOwnData(primary ? VudaviRirev::I62_LISTENER_VDO : VudaviRirev::I62_LISTENER_VDO_NOT_PRIMARY);
        else if (listener == VudaviRirev::I62_LISTENER_VDM)
            emit signalFillAisTargetData(targetMmsi);
        break;
    case I62_GROUP_SENSOR:
        emit signalFillAisOwnData(listener);
        break;
    case I62_GROUP_GNSS:
        // GNSS sentences from a source that is not primary produce no signal at all.
        if (!primary)
            break;
        // Position sentences (GGA, GLL, RMC) also emit own-ship data under the GSA listener,
        // before the GPS signal.
        if (listener == VudaviRirev::I62_LISTENER_POSITION)
            emit signalFillAisOwnData(VudaviRirev::I62_LISTENER_GSA);
        // The third argument is false only for ZDA. The fourth is true when the package came in on
        // a log-type link.
        emit signalFillGpsData(listener, subtype, subtype != ZDA_SUBTYPE, package.type == COMM::COMM_TYPE_LOG);
        break;
    default:
        break;
    }
}

// Checksum errors ----------------------------------------------------------------------------

void CSensorSentenceHandle::appendToCheckSumErrorQ(const SENSOR_SENTENCE_PACKAGE& package)
{
    // The entry is filled before the lock is taken, so only the queue change itself is locked.
    SETENCE_CHECKSUM_ERROR_INFO entry{};
    entry.time = static_cast<int64_t>(Portal::Time::WallClock());
    if (package.service) {
        const QByteArray name =
            QString::fromStdU32String(COMM::DevNameText(package.service->getConntSetting())).toUtf8();
        Portal::Str::SafeStrCpy(entry.deviceName, name.constData());
    }
    Portal::Str::SafeStrCpy(entry.sentence, package.text);

    std::lock_guard<std::mutex> lock(m_mutex);
    // With the queue full, the oldest entry is dropped, so it never holds more than
    // CheckSumQueueLimit entries.
    if (m_checkSumErrorQ.size() >= CheckSumQueueLimit)
        m_checkSumErrorQ.pop_front();
    m_checkSumErrorQ.push_back(entry);
}

void CSensorSentenceHandle::closeCheckSumWindow(int64_t now)
{
    // Example, if CheckSumWindowSeconds were 10: a window started at second 100 closes at the
    // first parsed sentence whose second is 110 or later.
    if (m_lastSecond - m_windowStart < CheckSumWindowSeconds)
        return;
    m_windowStart = now;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reaching CheckSumAlarmCount errors sets the alarm and keeps the queue. Fewer errors clear it
    // for the next window.
    if (m_checkSumErrorQ.size() >= CheckSumAlarmCount)
        m_alarm = true;
    else
        m_checkSumErrorQ.clear();
}

void CSensorSentenceHandle::clearQueueData()
{
    // `old` is declared before the lock, so it is destroyed after the lock is released and the
    // entries are freed outside m_mutex.
    std::deque<SETENCE_CHECKSUM_ERROR_INFO> old;
    std::lock_guard<std::mutex> lock(m_mutex);
    old.swap(m_checkSumErrorQ);
}

void CSensorSentenceHandle::swapCheckSumErrorQ(std::deque<SETENCE_CHECKSUM_ERROR_INFO>* queue)
{
    // A null pointer is ignored. Otherwise the caller gets the queued entries and the queue takes
    // the caller's deque contents.
    if (!queue)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_checkSumErrorQ.swap(*queue);
}

bool CSensorSentenceHandle::isCheckSumAlarm() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_alarm;
}
