// Exchanges with the device that end with its answer, and the end of a device the window shows.
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "device/DeviceSentences.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "model/tables/CTargetExchangeSet.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"

#include <QMessageBox>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

} // namespace

bool AisConfiguration::startExchange(EXCHANGE_KIND kind, uint32_t values, const std::optional<SProgramReadBack>& program)
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    const MACHINE_TYPE model = handle.getMachineType();
    const bool versionOnly = kind == EXCHANGE_IDENTITY || kind == EXCHANGE_PROBE;
    const std::vector<std::string> queries =
        versionOnly ? DeviceQuery::identityQuery()
                    : DeviceQuery::querySet(model, QUERY_CLOSING_NUMBER, kind == EXCHANGE_STATUS);
    const uint64_t first = m_commSpaces->nextTicket();
    const uint64_t last = first + queries.size() - 1;
    // Every query set asks for the status first; a read awaits the replies of every query and
    // its system-data text, whatever their order, and is matched the reply to its version
    // query. Told before its queries are queued: the device may answer the first before the
    // set is.
    CAisSentenceHandle::SReadAsk ask;
    ask.values = values;
    const auto version = std::find(queries.begin(), queries.end(), DeviceSentence::versionQuery());
    if (version != queries.end())
        ask.versionTicket = first + uint64_t(std::distance(queries.begin(), version));
    ask.version = versionOnly;
    ask.status = !versionOnly;
    ask.versionMayBeUnheard = kind == EXCHANGE_PROBE && m_session.probeMayBeUnheard;
    if (kind == EXCHANGE_READ) {
        ask.replies = DeviceQuery::replyValues(model);
        ask.text = true;
    }
    // One under way that this one replaces is still owed its answer.
    if (m_session.read)
        endReadUnderWay(false);
    handle.startRead(ask, first, last);
    (void)replaceExchange(
        SDeviceRead{kind, last, std::nullopt, std::nullopt, std::nullopt, std::nullopt, program, std::nullopt});
    bool sent = false;
    switch (kind) {
    case EXCHANGE_PROBE:
        sent = sendAIVER();
        break;
    case EXCHANGE_IDENTITY:
        sent = sendQueries(queries);
        break;
    case EXCHANGE_READ:
    case EXCHANGE_STATUS:
        sent = enableDebugPortView(QUERY_CLOSING_NUMBER, kind == EXCHANGE_STATUS);
        break;
    }
    if (sent)
        return true;
    dropExchange();
    return false;
}

void AisConfiguration::dropExchange()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    handle.endRead();
    (void)handle.giveUpOwedAnswers();
    (void)replaceExchange(std::nullopt);
}

std::optional<AisConfiguration::SDeviceRead> AisConfiguration::replaceExchange(std::optional<SDeviceRead> next)
{
    std::optional<SDeviceRead> before = std::exchange(m_session.read, std::move(next));
    // What the user types while Program Device writes and reads back would stand beside its
    // outcome as if it had been sent: the page waits for the outcome, however the job ends.
    m_view->lockConfigurationPage(isProgramming());
    return before;
}

std::optional<AisConfiguration::EXCHANGE_END> AisConfiguration::exchangeOutcome()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    SDeviceRead& read = *m_session.read;
    const bool answered = device.getSentenceHandle().isReadAnswered();
    if (answered && !read.answeredAwakeAt)
        read.answeredAwakeAt = m_tickGap.wakingSeconds(m_seconds.now());
    if (answered && !mayYetBeAnswered(read))
        return EXCHANGE_ANSWERED;
    // The limit counts from the last query's going, not from its queueing; a query dropped
    // before it went out awaits nothing.
    if (device.txTicketDone() < read.lastTicket)
        return std::nullopt;
    if (device.txTicketWritten() < read.lastTicket)
        return EXCHANGE_NOT_SENT;
    if (!read.goneAt) {
        read.goneAt = m_seconds.now();
        read.goneAwakeAt = m_tickGap.wakingSeconds(*read.goneAt);
    }
    if (limitsDeferred() || !secondsSince(read.goneAt, answerLimit(read)))
        return std::nullopt;
    // Program Device's outcome is the device's answer: it waits while the read-back's is owed,
    // its text or a reply, and an answer that comes meanwhile is the read-back's own. A text that
    // shows a setting not taken may be one sent again (as by a relay), the device's own still
    // owed. A text begun by then is the device answering: awaited to its end, up to the longest
    // wait.
    if (read.program && read.kind == EXCHANGE_READ) {
        if (!read.owedFrom)
            read.owedFrom = m_seconds.now();
        if (!secondsSince(read.owedFrom, OwedAnswerSeconds)
            || (device.getSentenceHandle().isReadTextComing()
                && !secondsSince(read.owedFrom, LongestAnswerLimitSeconds)))
            return std::nullopt;
    }
    if (answered)
        return EXCHANGE_ANSWERED;
    // Its text came: a reply that did not is a value the read did not confirm.
    return device.getSentenceHandle().isReadTextAnswered() ? EXCHANGE_TEXT_ONLY : EXCHANGE_UNANSWERED;
}

bool AisConfiguration::mayYetBeAnswered(const SDeviceRead& read) const
{
    if (read.kind != EXCHANGE_READ || !read.program)
        return false;
    // Only the device can show a value as written once it was sent; a text from before the series
    // shows it not taken, whether it came as the answer or ahead of it. One sent again from
    // further back (as by a relay) may show a value written that the device held before it.
    const SProgramReadBack& program = *read.program;
    const CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    return untakenTextValues(program, handle.getCurrentConfig()) != 0
           || (handle.isReadTextRepeated() && untakenTextValues(program, program.shown) != 0);
}

uint32_t AisConfiguration::untakenTextValues(const SProgramReadBack& program, const CSensorConfig& text)
{
    return DeviceProgram::untakenValues(program.model, program.shown, program.written, text)
           & CSensorConfig::DumpValues;
}

CReplyPace::REPLY_KIND AisConfiguration::replyKind(EXCHANGE_KIND kind)
{
    switch (kind) {
    case EXCHANGE_READ:
        return CReplyPace::REPLY_SYSTEM_DATA;
    case EXCHANGE_STATUS:
        return CReplyPace::REPLY_STATUS;
    case EXCHANGE_IDENTITY:
    case EXCHANGE_PROBE:
        return CReplyPace::REPLY_VERSION;
    }
    return CReplyPace::REPLY_SYSTEM_DATA;
}

int64_t AisConfiguration::answerLimit(const SDeviceRead& read) const
{
    // The next status query is due by then.
    if (read.kind == EXCHANGE_STATUS)
        return StatusQueryIntervalSeconds;
    // What a job that writes (Program Device, a Wi-Fi job) says is the device's answer: worth
    // the wait for a slow one.
    int64_t limit = paceLimit(replyKind(read.kind));
    if ((read.program || read.wifiJob) && isDeviceSlow())
        limit = std::max(limit, SlowAnswerLimitSeconds);
    return std::min(limit, LongestAnswerLimitSeconds);
}

int64_t AisConfiguration::paceLimit(CReplyPace::REPLY_KIND kind) const
{
    // Past the slowest answer of its kind that came after the limit, or the longest wait that
    // had none, by the time an owed answer is awaited: a device that answers late is read all
    // the same.
    const CReplyPace& pace = m_session.pace;
    int64_t limit = ReadAnswerLimitSeconds;
    if (pace.slowest(kind) >= ReadAnswerLimitSeconds)
        limit = pace.slowest(kind) + OwedAnswerSeconds;
    if (pace.unanswered(kind) > 0)
        limit = std::max(limit, pace.unanswered(kind) + OwedAnswerSeconds);
    return std::min(limit, LongestAnswerLimitSeconds);
}

std::optional<AisConfiguration::SProgramReadBack> AisConfiguration::endExchange(EXCHANGE_END end)
{
    // The status query's limit is its interval: a reply after it is the next one's news, not
    // a slow device's.
    const bool atLimit = end == EXCHANGE_TEXT_ONLY || end == EXCHANGE_UNANSWERED;
    // The read-back's owed wait is over with it: its answer is given up on at the next tick.
    endReadUnderWay(atLimit && m_session.read && m_session.read->kind != EXCHANGE_STATUS,
                    m_session.read ? m_session.read->owedFrom : std::nullopt);
    const std::optional<SDeviceRead> read = replaceExchange(std::nullopt);
    // Each kind learns from its own answers only: a quick version reply says nothing of the
    // system data's pace.
    if (end == EXCHANGE_ANSWERED && read && read->goneAwakeAt && read->answeredAwakeAt)
        m_session.pace.noteAnswer(replyKind(read->kind), *read->answeredAwakeAt - *read->goneAwakeAt);
    if (atLimit && read && read->kind != EXCHANGE_STATUS) {
        m_session.owedKind = replyKind(read->kind);
        m_session.owedGoneAwakeAt = read->goneAwakeAt;
    }
    if (!read || read->kind != EXCHANGE_READ)
        return read ? read->program : std::nullopt;
    // A read whose queries never went out did not read the device either.
    dueReadAgain(end == EXCHANGE_UNANSWERED || end == EXCHANGE_NOT_SENT ? READ_AGAIN_AFTER_OWED : READ_AGAIN_NOT);
    if (end == EXCHANGE_UNANSWERED)
        Log()->dbgPrintf(DBG_WARNING, "updateConfigInfoAndDisp", 0,
                         "No answer %lld s after the read's last query: awaited %lld s more, then read again",
                         static_cast<long long>(answerLimit(*read)), static_cast<long long>(OwedAnswerSeconds));
    else if (end == EXCHANGE_NOT_SENT)
        Log()->dbgPrintf(DBG_WARNING, "updateConfigInfoAndDisp", 0, "%s",
                         "The read's last query was dropped before it went out: read again");
    return read->program;
}

void AisConfiguration::endReadUnderWay(bool atLimit, const Portal::Time::ClockStamp& owedFrom)
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    const bool owed = handle.owesAnything();
    handle.endRead(atLimit);
    // With answers already awaited, all are given up together.
    if (!owed && handle.owesAnything())
        m_session.owedSince = owedFrom ? owedFrom : m_seconds.now();
}

bool AisConfiguration::canStartExchange() const
{
    // A read and Program Device's question ask the version: while a probe's query that may have
    // been lost is unanswered, the next reply could be its own or theirs, and none starts.
    const CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    return !m_session.read && !handle.owesAnswer() && !handle.awaitsUnsureVersionReply()
           && !m_wifiEngine->mayBeInModuleMode();
}

bool AisConfiguration::canReadByItself() const
{
    return canStartExchange() && !m_commSpaces->getDeviceComm().getSentenceHandle().awaitsGivenUpAnswers();
}

void AisConfiguration::forgetUnsureVersionRepliesIfDue()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    if (handle.awaitsUnsureVersionReply() && !limitsDeferred()
        && secondsSince(m_session.versionHeardAt, OwedAnswerSeconds))
        handle.forgetUnsureVersionReplies();
}

void AisConfiguration::settleOwedAnswers()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    forgetUnsureVersionRepliesIfDue();
    const CAisSentenceHandle::SLateAnswers late = handle.takeLateAnswers();
    // Kept until shown: a status exchange under way meanwhile puts the page off. A text no read
    // awaited that came after it is no late answer: the device is read again.
    m_session.lateAnswerTaken = (m_session.lateAnswerTaken || late.came || late.text) && !late.unasked;
    // The owed exchange's kind learns the time its late answer took.
    const int64_t owedFor =
        m_session.owedGoneAwakeAt ? m_tickGap.wakingSeconds(m_seconds.now()) - *m_session.owedGoneAwakeAt : 0;
    if (late.came || late.version) {
        if (!m_session.slowLogged)
            Log()->dbgPrintf(DBG_WARNING, "onTimerRefresh", 0,
                             "The device answers more than %lld s after it is asked: its answers are taken as "
                             "they come",
                             static_cast<long long>(ReadAnswerLimitSeconds));
        m_session.slowLogged = true;
    }
    // Only the kind's own answer teaches its pace: a read's late replies before its text are no
    // system data's.
    const int64_t took = std::max(owedFor, ReadAnswerLimitSeconds);
    if (late.text)
        m_session.pace.noteAnswer(CReplyPace::REPLY_SYSTEM_DATA, took);
    if (late.version)
        m_session.pace.noteAnswer(CReplyPace::REPLY_VERSION, took);
    // The read's system data came after all: it is not made again, unless a text no read awaited
    // came after it and the record may hold that one.
    if (late.text)
        dueReadAgain(late.unasked ? READ_AGAIN_AT_ONCE : READ_AGAIN_NOT);
    // The device's own answer, late, ends a doubt as one on time does.
    if (late.text && !late.unasked)
        m_session.doubtReadAgain = false;
    const int64_t awake = m_tickGap.wakingSeconds(m_seconds.now());
    if (handle.owesAnything() && !limitsDeferred() && secondsSince(m_session.owedSince, OwedAnswerSeconds)) {
        const bool owedAnswer = handle.owesAnswer();
        if (owedAnswer)
            Log()->dbgPrintf(DBG_WARNING, "onTimerRefresh", 0, "No answer %lld s past the limit: no longer awaited",
                             static_cast<long long>(OwedAnswerSeconds));
        // Matched to no exchange while they may still come: the kind's limit, then as long as
        // any exchange waits, in waking time from the query.
        m_session.givenUpLostAwakeAt =
            m_session.owedGoneAwakeAt.value_or(awake) + paceLimit(m_session.owedKind) + LongestAnswerLimitSeconds;
        // Not within that wait either, from a device that was heard: the next exchange of its
        // kind waits longer. One that said nothing may be off, not slow.
        if (handle.giveUpOwedAnswers() && owedAnswer)
            m_session.pace.noteUnanswered(m_session.owedKind, owedFor);
    }
    if (m_session.givenUpLostAwakeAt && !limitsDeferred() && awake >= *m_session.givenUpLostAwakeAt) {
        m_session.givenUpLostAwakeAt.reset();
        handle.forgetGivenUpAnswers();
    }
}

void AisConfiguration::readAgainIfDue()
{
    // A device that dropped an answer given up on is read once it is lost, and not thought slow.
    if (!m_session.readAgainFrom || !canReadByItself() || m_seconds.now() < *m_session.readAgainFrom)
        return;
    // What was shown stays until the answer; only the answer's values replace it.
    (void)startDeviceRead(0, std::nullopt);
}

void AisConfiguration::dueReadAgain(READ_AGAIN when)
{
    switch (when) {
    case READ_AGAIN_NOT:
        m_session.readAgainFrom.reset();
        return;
    case READ_AGAIN_AFTER_OWED:
        m_session.readAgainFrom = m_seconds.now() + OwedAnswerSeconds;
        return;
    case READ_AGAIN_AT_ONCE:
        m_session.readAgainFrom = m_seconds.now();
        return;
    }
}

void AisConfiguration::ageStatus()
{
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    handle.takeStatusReply();
    const uint32_t replies = handle.getShownConfig().statusReplies;
    if (replies != m_session.statusReplies) {
        m_session.statusReplies = replies;
        m_session.statusHeardAt = m_seconds.now();
        return;
    }
    // Whole seconds: older than the interval is at least a second past it.
    if (secondsSince(m_session.statusHeardAt, StatusQueryIntervalSeconds + 1))
        handle.forgetStatus();
}

bool AisConfiguration::forgetShownDevice()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    CAisSentenceHandle& handle = device.getSentenceHandle();
    // A Wi-Fi job that waits on who answers is cut off as Program Device's series is.
    const bool programming = isProgramming() || isAskingIdentity();
    handle.endRead();
    (void)handle.giveUpOwedAnswers();
    // The next device's read is taken over whole, whatever this one showed.
    handle.getShownConfig() = CSensorConfig();
    (void)replaceExchange(std::nullopt);
    m_session = SShownDevice();
    m_session.generation = handle.deviceGeneration();
    device.getWiFiConfig().reset();
    m_wifiEngine->dropRun();
    m_apExchangeSet.updateExchangeSet(device.getWiFiConfig());
    // Nothing this device sent may show for the next one: the pages show the new session. The
    // Configuration page keeps what the user typed until the next device's values fill it.
    m_view->updateWiFiDisp();
    updateHomePageDisp(true);
    updateShownDeviceDisp();
    updateGPSStatusDisp(false);
    m_otherVessels->updateExchangeSet(device.getSensorInfo());
    updateOtherVesselsDisp(true);
    // A job cut off by the loss must not leave its panel holding Connect back.
    m_view->enableWiFiWaitingDisp(false);
    enableConfigDisp();
    return programming;
}

void AisConfiguration::takeNewSession()
{
    const bool checking = isAskingIdentity();
    const bool wifiJob = isCheckingForWiFiJob();
    const QString title = writeTitle();
    // The device read answered the read-back's version query, sent after the series: the series
    // reached it, and the other device came after.
    const bool readBackAnswered =
        m_commSpaces->getDeviceComm().getSentenceHandle().endedAfterItsVersionReply();
    const bool programming = forgetShownDevice();
    QStringList said;
    if (programming && checking)
        said << tr("Nothing was sent: another device answered on the port. It is read now.");
    else if (programming && readBackAnswered)
        said << tr("Another device answered the read-back: the settings went to the device that was read, "
                   "which answered after them, and whether it took them is not known.");
    else if (programming)
        // The series went after the device read said who it was: it may have reached the other
        // one, swapped in meanwhile, a first MMSI with it.
        said << tr("Another device answered while programming: the settings may have gone to it, in whole or "
                   "in part, and the device that was read may not have taken them.");
    SDroppedEdits dropped = showConfigurationPage();
    // The cut-off job's box says what went of its own form, after why nothing was sent.
    if (programming && !wifiJob && dropped.configuration != EDITS_NONE)
        said << droppedEditsText(std::exchange(dropped.configuration, EDITS_NONE));
    if (programming && wifiJob && std::exchange(dropped.wifiForm, false))
        said << m_view->msgText().wifiChangesDropped;
    if (programming)
        reportProgramCutOff(title, said.join(QLatin1Char('\n')));
    sayChangesDropped(dropped);
}

const QString& AisConfiguration::droppedEditsText(EDITS_DROPPED dropped) const
{
    const SMsgTextResource& text = m_view->msgText();
    return dropped == EDITS_SAME_DEVICE ? text.editsDroppedReread : text.editsDropped;
}

void AisConfiguration::sayChangesDropped(const SDroppedEdits& dropped)
{
    const SMsgTextResource& text = m_view->msgText();
    if (dropped.wifiForm)
        showMsgBox(MSG_BOX_INFORMATION, text.wifiConfigTitle, text.wifiChangesDropped, QMessageBox::Ok,
                   QMessageBox::Ok);
    if (dropped.configuration != EDITS_NONE)
        showMsgBox(MSG_BOX_INFORMATION, tr("Configuration"), droppedEditsText(dropped.configuration),
                   QMessageBox::Ok, QMessageBox::Ok);
}

AisConfiguration::SDroppedEdits AisConfiguration::showConfigurationPage()
{
    const MACHINE_TYPE model = m_commSpaces->getDeviceComm().getSentenceHandle().getMachineType();
    if (m_session.pageFilled) {
        m_view->updateConfigurationInfo(model);
        return {};
    }
    m_session.pageFilled = true;
    // The Wi-Fi form's changes go with the device they were for, as this page's do.
    const SDroppedEdits dropped{m_view->resetConfigurationInfo(model), m_view->dropWiFiChanges()};
    if (dropped.configuration != EDITS_NONE)
        Log()->dbgPrintf(DBG_WARNING, "updateConfigurationInfo", 0, "%s",
                         "Changes on the Configuration page not sent: dropped for the next device");
    return dropped;
}
