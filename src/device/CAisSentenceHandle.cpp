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
#include <utility>

namespace {

// Enough different unknown model texts to remember; past it the memory starts again.
constexpr size_t UnknownModelsRemembered = 16;
// Enough texts to know one sent again from the last few reads and Program Device series.
constexpr size_t EndedTextsRemembered = 16;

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
    if (CKTRWiFiPaser::isOwnOutput(text)) {
        m_ownOutputAt = Portal::Time::WallClock();
        ++m_ownOutputLines;
    } else if (CKTRWiFiPaser::isModuleEcho(text)) {
        ++m_moduleEchoLines;
    }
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
    openReadsIfDue();
    const uint32_t statusReplies = m_learned.config.statusReplies;
    const uint32_t brought = takeInto([&] { m_learned.config.updateConfigDataForStd(sentence, model); });
    if (m_learned.config.statusReplies != statusReplies)
        matchStatusReply();
    matchReplies(brought);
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
        Log()->dbgPrintf(DBG_WARNING, "sensorSentenceProc", 0,
                         "another device answered, model \"%s\", serial number %lld: read again", version.modelText,
                         static_cast<long long>(version.serialNumber));
        m_devDetectState = known ? DEV_STATE_MODEL_KNOWN : DEV_STATE_LINK_SAVED;
        // Whatever was learned before is the other device's.
        startSession(false);
    } else {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            openReadsIfDue();
            matchVersionReply();
        }
        COMM_VELK_DEV_STATE linkSaved = DEV_STATE_LINK_SAVED;
        if (known)
            m_devDetectState.compare_exchange_strong(linkSaved, DEV_STATE_MODEL_KNOWN);
    }
    emit signalVersionReply();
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

bool CAisSentenceHandle::takeDumpLine(const char* line)
{
    bool dumpEnded = false;
    bool awaited = false;
    bool anotherUnit = false;
    bool afterItsVersionReply = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        openReadsIfDue();
        const SRead* const read = readUnderWay();
        // A text no read awaits (between reads) is the device's too while it lasts.
        awaited = (read && read->opened && read->ask.text && !read->textAnswered) || m_learned.config.continuesDump(line);
        if (m_learned.config.beginsDump(line))
            matchTextBegin();
        const uint32_t brought = takeInto([&] { dumpEnded = m_learned.config.updateConfigData(line); });
        anotherUnit = (brought & CSensorConfig::VALUE_SERIAL_NUMBER) != 0 && !isSessionUnitText();
        // The read's version reply, if it came, was the ended device's: another's would have
        // ended it then.
        afterItsVersionReply =
            anotherUnit && std::any_of(m_learned.reads.begin(), m_learned.reads.end(), [this](const SRead& read) {
                return read.lastTicket == m_learned.textFor && read.versionReplies > 0;
            });
        // Equipment property replies held for the text's MMSI are judged by its lines.
        matchReplies(brought & ~CSensorConfig::DumpValues);
        if (dumpEnded) {
            ++m_dumpEnds;
            // With the count, under the lock: whoever finds the text ended finds the model's
            // system data ended too.
            COMM_VELK_DEV_STATE modelKnown = DEV_STATE_MODEL_KNOWN;
            m_devDetectState.compare_exchange_strong(modelKnown, DEV_STATE_SYSTEM_DATA_END);
            const bool repeated = takeTextEnd();
            if (m_learned.textFor) {
                for (SRead& read : m_learned.reads) {
                    if (read.lastTicket == *m_learned.textFor && read.textBegun) {
                        read.textAnswered = true;
                        read.textRepeated = repeated;
                        m_learned.late.text = m_learned.late.text || read.endedAtLimit;
                        noteAnswered(read);
                        break;
                    }
                }
                if (m_learned.textForGivenUp) {
                    m_learned.late.came = true;
                    m_learned.late.text = true;
                }
                m_learned.textFor.reset();
                m_learned.textForGivenUp = false;
            }
            dropCompleteReads();
        }
    }
    if (anotherUnit) {
        Log()->dbgPrintf(DBG_WARNING, "sensorSentenceProc", 0, "%s",
                         "the system data names another serial number: another device answered, detected again");
        // Its version, and so its model, is still to be asked.
        m_devDetectState = DEV_STATE_LINK_SAVED;
        startSession(afterItsVersionReply);
        return awaited;
    }
    return awaited;
}

bool CAisSentenceHandle::isSessionUnitText()
{
    const CSensorConfig& config = m_learned.config;
    const std::string serial(config.serialNumber, strnlen(config.serialNumber, sizeof config.serialNumber));
    // A text that is no read's answer, early or late, may be a relay's replay of another unit's:
    // it is read again, and the version reply asked first tells who answers.
    const bool answer = m_learned.textFor || m_learned.textForGivenUp || m_learned.late.text;
    if (!answer || !config.isRead(CSensorConfig::VALUE_SERIAL_NUMBER) || serial.empty())
        return true;
    if (m_learned.unitSerial.empty())
        m_learned.unitSerial = serial;
    return serial == m_learned.unitSerial;
}

bool CAisSentenceHandle::takeTextEnd()
{
    const size_t digest = m_learned.config.endedTextDigest();
    std::deque<size_t>& ended = m_endedTexts;
    const auto before = std::find(ended.begin(), ended.end(), digest);
    const bool repeated = before != ended.end();
    // The same text read again takes one place: the memory holds so many different ones.
    if (repeated)
        ended.erase(before);
    ended.push_back(digest);
    if (ended.size() > EndedTextsRemembered)
        ended.pop_front();
    return repeated;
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
    // While the read awaits its text, no line is the module's answer: an unknown label may hold
    // "+ok" or "+err" as a word.
    const bool awaited = takeDumpLine(line);
    const bool on = CKTRWiFiPaser::checkCfgModeEnable(line, awaited ? CKTRWiFiPaser::LINE_OF_AWAITED_TEXT
                                                                    : CKTRWiFiPaser::LINE_ANYWHERE);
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
    if (SRead* before = readUnderWay())
        before->ended = true;
    dropCompleteReads();
    SRead read;
    read.ask = ask;
    read.firstTicket = firstTicket;
    read.lastTicket = lastTicket;
    read.versionsAsked = ask.versionTicket != 0 ? 1 : 0;
    read.versionsMayBeLost = ask.versionTicket != 0 && ask.versionMayBeUnheard ? 1 : 0;
    m_learned.reads.push_back(read);
    m_learned.config.awaitValues(ask.values);
}

void CAisSentenceHandle::askVersionAgain(uint64_t ticket, bool mayBeUnheard)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SRead* read = readUnderWay();
    if (!read || !read->ask.version)
        return;
    read->lastTicket = ticket;
    ++read->versionsAsked;
    if (mayBeUnheard)
        ++read->versionsMayBeLost;
}

bool CAisSentenceHandle::isReadAnswered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->answered();
}

bool CAisSentenceHandle::isReadTextAnswered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->textAnswered;
}

bool CAisSentenceHandle::isReadTextComing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->textBegun && !read->textAnswered;
}

bool CAisSentenceHandle::isReadTextCertain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->textAnswered && !read->textBeforeVersion && !read->textDoubted;
}

bool CAisSentenceHandle::isReadTextDoubted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->textDoubted;
}

bool CAisSentenceHandle::isReadTextRepeated() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SRead* read = readUnderWay();
    return read && read->textAnswered && read->textRepeated;
}

void CAisSentenceHandle::endRead(bool atLimit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SRead* read = readUnderWay();
    if (!read)
        return;
    read->ended = true;
    read->endedAtLimit = atLimit;
    dropCompleteReads();
}

bool CAisSentenceHandle::giveUpOwedAnswers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& reads = m_learned.reads;
    const bool heard =
        std::any_of(reads.begin(), reads.end(), [](const SRead& read) { return read.ended && read.heard; });
    // Added to those given up before that have not come: a give-up that owed no such answer (a
    // status exchange's) leaves an earlier read's text owed to none, not to the next read. A
    // query still queued may yet go, and be answered. A version query that went to a device not
    // heard before it may never have reached it: its reply is not awaited. A text already coming
    // is no stray one still to come: its end is the late answer.
    for (const SRead& read : reads) {
        if (!read.ended || !read.heard)
            continue;
        m_learned.strayVersionReplies += read.versionsOwed();
        if (read.ask.text && !read.textAnswered && !read.textBegun)
            ++m_learned.strayTexts;
    }
    const auto& textFor = m_learned.textFor;
    m_learned.textForGivenUp = m_learned.textForGivenUp
                               || std::any_of(reads.begin(), reads.end(), [&textFor](const SRead& read) {
                                      return read.ended && textFor == read.lastTicket && !read.textAnswered;
                                  });
    reads.erase(std::remove_if(reads.begin(), reads.end(), [](const SRead& read) { return read.ended; }),
                reads.end());
    return heard;
}

void CAisSentenceHandle::forgetGivenUpAnswers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.strayVersionReplies = 0;
    m_learned.strayTexts = 0;
    m_learned.textForGivenUp = false;
}

bool CAisSentenceHandle::awaitsGivenUpAnswers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_learned.strayVersionReplies > 0 || m_learned.strayTexts > 0 || m_learned.textForGivenUp;
}

bool CAisSentenceHandle::owesAnswer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_learned.reads.begin(), m_learned.reads.end(),
                       [](const SRead& read) { return read.ended && read.owesAnswer(); });
}

bool CAisSentenceHandle::owesAnything() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_learned.reads.begin(), m_learned.reads.end(), [](const SRead& read) { return read.ended; });
}

bool CAisSentenceHandle::awaitsUnsureVersionReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_learned.reads.begin(), m_learned.reads.end(), [](const SRead& read) {
        return read.ended && read.versionsMayBeLost > 0 && read.versionReplies < read.versionsAsked;
    });
}

void CAisSentenceHandle::forgetUnsureVersionReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SRead& read : m_learned.reads) {
        if (read.ended && read.versionsMayBeLost > 0 && read.versionsOwed() == 0)
            read.versionsAsked = std::min(read.versionsAsked, read.versionReplies);
    }
    dropCompleteReads();
}

CAisSentenceHandle::SLateAnswers CAisSentenceHandle::takeLateAnswers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_learned.late, SLateAnswers());
}

void CAisSentenceHandle::doubtValues(uint32_t values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_learned.config.awaitValues(values);
}

// Matching answers to reads -------------------------------------------------------------------

bool CAisSentenceHandle::SRead::answered() const
{
    return (textAnswered || !ask.text) && (statusAnswered || !ask.status) && (versionReplies > 0 || !ask.version)
           && (replies & ask.replies) == ask.replies;
}

bool CAisSentenceHandle::SRead::complete() const
{
    return answered() && versionReplies >= versionsAsked;
}

bool CAisSentenceHandle::SRead::owesAnswer() const
{
    if (ask.text)
        return !textAnswered;
    // A probe that may not have reached the device holds back nothing: one found late is read.
    return ask.version && versionsOwed() > 0;
}

uint32_t CAisSentenceHandle::SRead::versionsOwed() const
{
    const uint32_t sure = versionsAsked - versionsMayBeLost;
    return versionReplies < sure ? sure - versionReplies : 0;
}

CAisSentenceHandle::SRead* CAisSentenceHandle::readUnderWay()
{
    std::deque<SRead>& reads = m_learned.reads;
    return reads.empty() || reads.back().ended ? nullptr : &reads.back();
}

const CAisSentenceHandle::SRead* CAisSentenceHandle::readUnderWay() const
{
    const std::deque<SRead>& reads = m_learned.reads;
    return reads.empty() || reads.back().ended ? nullptr : &reads.back();
}

void CAisSentenceHandle::openReadsIfDue()
{
    for (SRead& read : m_learned.reads) {
        read.heard = read.heard || m_txTicketDone >= read.firstTicket;
        if (read.opened || m_txTicketDone < read.firstTicket)
            continue;
        read.opened = true;
        m_learned.config.awaitValues(read.ask.values);
        m_learned.config.dropHeldProperties("they came before the read's queries went out");
    }
}

template <typename Take>
uint32_t CAisSentenceHandle::takeInto(Take take)
{
    CSensorConfig& config = m_learned.config;
    const uint32_t before = config.reportedValues;
    config.reportedValues = 0;
    take();
    const uint32_t brought = config.reportedValues;
    config.reportedValues |= before;
    return brought;
}

void CAisSentenceHandle::noteAnswered(SRead& read)
{
    if (!read.endedAtLimit)
        return;
    if (read.ask.version)
        m_learned.late.version = true;
    else
        m_learned.late.came = true;
}

void CAisSentenceHandle::dropCompleteReads()
{
    auto& reads = m_learned.reads;
    reads.erase(std::remove_if(reads.begin(), reads.end(),
                               [](const SRead& read) { return read.ended && read.complete(); }),
                reads.end());
}

void CAisSentenceHandle::matchReplies(uint32_t values)
{
    std::deque<SRead>& reads = m_learned.reads;
    for (auto read = reads.begin(); read != reads.end() && values != 0; ++read) {
        const uint32_t taken = read->opened ? values & read->ask.replies & ~read->replies : 0;
        if (taken == 0)
            continue;
        read->replies |= taken;
        values &= ~taken;
        noteAnswered(*read);
        // A later read that awaits the same values has not had its own reply.
        for (auto later = std::next(read); later != reads.end(); ++later) {
            if (later->opened)
                m_learned.config.awaitValues(taken & later->ask.values & ~later->replies);
        }
    }
    dropCompleteReads();
}

void CAisSentenceHandle::matchStatusReply()
{
    for (SRead& read : m_learned.reads) {
        if (read.opened && read.ask.status && !read.statusAnswered) {
            read.statusAnswered = true;
            noteAnswered(read);
            break;
        }
    }
    dropCompleteReads();
}

void CAisSentenceHandle::matchVersionReply()
{
    if (m_learned.strayVersionReplies > 0) {
        --m_learned.strayVersionReplies;
        return;
    }
    for (SRead& read : m_learned.reads) {
        if (read.versionReplies < read.versionsAsked && m_txTicketDone >= read.ask.versionTicket) {
            ++read.versionReplies;
            noteAnswered(read);
            break;
        }
    }
    dropCompleteReads();
}

void CAisSentenceHandle::matchTextBegin()
{
    // A given-up read's text cut off by this one will not end.
    m_learned.textForGivenUp = false;
    if (m_learned.strayTexts > 0) {
        --m_learned.strayTexts;
        m_learned.late.came = true;
        m_learned.late.text = true;
        m_learned.textFor.reset();
        return;
    }
    SRead* reader = nullptr;
    for (SRead& read : m_learned.reads) {
        if (!read.ask.text || m_txTicketDone < read.lastTicket)
            continue;
        // Another text once its own had begun: the one it had may not be its answer.
        if (read.textBegun)
            read.textDoubted = true;
        // The earliest read without a whole text takes it: one whose text this one cuts off
        // takes this one in its place, and so does the read under way whose text was whole, so
        // that it is judged by the latest whole text and not by one that is half replaced.
        if (reader || (read.textAnswered && read.ended))
            continue;
        reader = &read;
        read.textBegun = true;
        read.textAnswered = false;
        read.textRepeated = false;
        read.textBeforeVersion = read.versionReplies < read.versionsAsked;
    }
    if (!reader) {
        m_learned.textFor.reset();
        m_learned.late.unasked = true;
        return;
    }
    m_learned.textFor = reader->lastTicket;
    // Its values are the ones this text brings, not those of a text that came before.
    m_learned.config.awaitValues(reader->ask.values & CSensorConfig::DumpValues);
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
    m_ownOutputLines = 0;
    m_ownOutputAt = 0;
    m_moduleEchoLines = 0;
    m_shownConfig = CSensorConfig();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_version = AIVER_S{};
    }
    m_machineType = MACHINE_UNKNOWN;
    m_modelNumber = 0;
    startSession(false);
}

void CAisSentenceHandle::startSession(bool endedAfterItsVersionReply)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_learned = SLearned();
    }
    m_endedAfterItsVersionReply = endedAfterItsVersionReply;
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
