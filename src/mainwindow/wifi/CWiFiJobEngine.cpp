#include "mainwindow/wifi/CWiFiJobEngine.h"

#include "device/CWiFiConfig.h"
#include "device/DeviceTypes.h"
#include "mainwindow/boxes/SMsgTextResource.h"
#include "mainwindow/wifi/CWiFiJobHost.h"
#include "mainwindow/wifi/WiFiJobLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace WiFiScope;
using WiFiJobLog::Log;
using WiFiJobLog::Step;

namespace {

template <size_t N>
void CopyField(char (&to)[N], const char (&from)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The settings of the bits given, from the one given.
void CopySettings(SAPData* to, const SAPData& from, uint32_t settings)
{
    if (settings & AP_SSID)
        CopyField(to->ssid, from.ssid);
    if (settings & AP_IP)
        CopyField(to->ip, from.ip);
    if (settings & AP_MASK)
        CopyField(to->mask, from.mask);
    if (settings & (AP_IP | AP_MASK))
        CopyField(to->addressTail, from.addressTail);
    if (settings & AP_PORT)
        to->port = from.port;
    if (settings & AP_CHANNEL)
        to->channel = from.channel;
    if (settings & AP_SECURITY)
        CopyField(to->security, from.security);
    if (settings & AP_PASSWORD)
        CopyField(to->password, from.password);
    to->held |= settings;
}

// Each setting the record does not hold, from the one given.
void KeepUnheld(SAPData* now, const SAPData& last)
{
    CopySettings(now, last, last.held & ~now->held);
}

// The line that carries each access point setting.
constexpr struct
{
    SATCommandSet::INDEX command;
    uint32_t settings;
} SettingLines[] = {
    {SATCommandSet::AT_APSSID, AP_SSID},        {SATCommandSet::AT_APCHAN, AP_CHANNEL},
    {SATCommandSet::AT_SYSIPSET, AP_IP | AP_MASK}, {SATCommandSet::AT_TCPPORT, AP_PORT},
    {SATCommandSet::AT_SECMODE, AP_SECURITY},   {SATCommandSet::AT_PSK, AP_PASSWORD},
};

} // namespace

bool CWiFiJobEngine::writesModule(int type)
{
    return type == WIFI_CFG_AP_SETUP || type == WIFI_CFG_MODE_CTRL || type == WIFI_CFG_CLIENT_CONNECT
           || type == WIFI_CFG_FACTORY_RESET;
}

WIFI_WORK CWiFiJobEngine::workOf(int type)
{
    if (writesModule(type))
        return WIFI_WORK_SETTING;
    return type == WIFI_CFG_CLIENT_SCAN ? WIFI_WORK_SCAN : WIFI_WORK_READ;
}

CWiFiJobEngine::CWiFiJobEngine(CWiFiConfig& wifi, CWiFiJobHost& host)
    : m_wifi(wifi)
    , m_host(host)
{
}

void CWiFiJobEngine::tick()
{
    wifiMainProc(WIFI_MAIN_PROC_S(state().mainState));
}

QList<CWiFiJobEngine::SNote> CWiFiJobEngine::takeNotes()
{
    return std::exchange(m_notes, {});
}

void CWiFiJobEngine::dropRun()
{
    m_lastRead = SAPData();
    m_switchWait.stop();
    m_queryWait.stop();
    m_moduleLines.clear();
    m_silentSince.reset();
    m_leaveAttempts = 0;
    m_settingsTaken = false;
    m_notes.clear();
    m_due.clear();
}

QString CWiFiJobEngine::stopForClose()
{
    const QList<SNote> notes = std::exchange(m_notes, {});
    if (!m_wifi.jobHoldsLink())
        return QString();
    Step("stopForClose", "Wi-Fi job stopped: the window closes");
    QString taken = takenSoFar();
    // How the chain's setting ended, where the module's taking it does not say (a join that
    // failed), goes with it, as a lost link says it.
    for (const SNote& said : notes) {
        if (!taken.isEmpty() && !taken.contains(said.text))
            taken += QLatin1Char('\n') + said.text;
    }
    stopJob();
    write([](SCmdProcData& s) { ++s.timeoutCount; });
    return taken;
}

QString CWiFiJobEngine::takenSoFar() const
{
    const SCmdProcData s = state();
    if (!m_wifi.jobHoldsLink())
        return QString();
    if (!writesModule(s.cfgType))
        return m_chainTaken;
    const SMsgTextResource& text = m_host.msgText();
    // The restart's own line, after its "+ok", tells the reset applied.
    if (s.cfgType == WIFI_CFG_FACTORY_RESET && s.settingAcked[SATCommandSet::AT_APPLY])
        return text.wifiResetApplied;
    QStringList taken;
    bool unanswered = false;
    bool refused = false;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index) {
        if (!s.settingSent[index])
            continue;
        if (!s.settingAcked[index]) {
            refused = refused || s.settingRefused[index];
            unanswered = unanswered || !s.settingRefused[index];
            continue;
        }
        const QString& name = text.wifiSettingName[index];
        taken << (name.isEmpty() ? QString::fromStdString(m_wifi.commandSet()[SATCommandSet::INDEX(index)]) : name);
    }
    const QString names = taken.join(QStringLiteral(", "));
    const QString said = taken.isEmpty() ? text.wifiNothingTaken
                         : unanswered    ? text.wifiSomeTaken.arg(names)
                         : refused       ? text.wifiTakenOnly.arg(names)
                                         : text.wifiSettingsTaken;
    // A refusal is not taken: said as the job's end would have.
    if (!refused)
        return said;
    return said + QLatin1Char('\n') + untakenText(untakenSettings());
}

void CWiFiJobEngine::keepTakenSettings(const SAPData& sent)
{
    const SCmdProcData s = state();
    uint32_t taken = 0;
    for (const auto& line : SettingLines) {
        if (s.settingAcked[line.command])
            taken |= sent.held & line.settings;
    }
    CopySettings(&m_lastRead, sent, taken);
}

void CWiFiJobEngine::keepTakenMode(bool enable, WIFI_OPERATION_MODE mode)
{
    const bool known = enable && (mode == WIFI_OP_MODE_ACCESS_POINT || mode == WIFI_OP_MODE_CLIENT);
    write([enable, mode, known](SCmdProcData& s) {
        if (s.settingAcked[SATCommandSet::AT_WLANEN]) {
            s.wlanEnabled = enable;
            s.wlanRead = true;
        }
        if (!known)
            return;
        if (s.settingAcked[SATCommandSet::AT_OPMODE])
            s.opMode = mode;
        if (s.settingAcked[SATCommandSet::AT_DHCPCEN])
            s.dhcpClient = mode == WIFI_OP_MODE_CLIENT ? 1 : 0;
        if (s.settingAcked[SATCommandSet::AT_DHCPDEN])
            s.dhcpServer = mode == WIFI_OP_MODE_ACCESS_POINT ? 1 : 0;
    });
}

void CWiFiJobEngine::forgetModule()
{
    m_lastRead = SAPData();
    clearSettings();
    write([](SCmdProcData& s) { s.opMode = WIFI_OP_MODE_UNKNOWN; });
}

bool CWiFiJobEngine::holdsDevice() const
{
    return m_wifi.jobHoldsLink() || m_switchWait.active()
           || (m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG && m_moduleModeCause != MODULE_MODE_BY_HAND);
}

void CWiFiJobEngine::startJob(WIFI_CFG_TYPE type)
{
    // Held from now: until the next tick begins it, nothing else may be sent or posted either.
    m_wifi.holdLinkForJob(true);
    write([type](SCmdProcData& s) {
        s.cfgType = type;
        s.mainState = WIFI_MAIN_START;
    });
}

void CWiFiJobEngine::setMainState(WIFI_MAIN_PROC_S mainState)
{
    write([mainState](SCmdProcData& s) { s.mainState = mainState; });
}

void CWiFiJobEngine::wifiMainProc(WIFI_MAIN_PROC_S state)
{
    runStep(state);
    // Handed to the window's boxes, which open without waiting for the user.
    for (const SNote& due : std::exchange(m_due, {}))
        m_host.showMsgBox(due.kind, due.title, due.text);
}

void CWiFiJobEngine::runStep(WIFI_MAIN_PROC_S next)
{
    // Each state that goes on in the same call passes the checks again, so a run that reaches
    // its limit while handing over is caught at once.
    for (;;) {
        setMainState(next);
        const WIFI_SYS_MODE sysMode = m_wifi.getSystemMode();
        // A job that cannot run holds nothing, and leaves the device in NMEA mode: the device it
        // ran on is being detected again.
        const bool detecting = m_host.devDetectState() != DEV_STATE_CONFIG_SHOWN;
        if (detecting && (sysMode == WIFI_SYS_MODE_CONFIG || m_switchWait.active())) {
            if (state().jobStartTime != 0)
                stopJob();
            m_wifi.holdLinkForJob(false);
            (void)backInNmea();
            return;
        }
        if (!m_host.hasWiFiModule()) {
            m_wifi.holdLinkForJob(false);
            return;
        }
        if (wifiProcTimeOut()) {
            handleTimeOut();
            return;
        }
        // Past its whole limit on a tick after a gap: the next tick stops the job, and none of
        // its steps sends the module anything before.
        if (m_host.limitsDeferred() && pastJobLimit())
            return;
        switch (next) {
        case WIFI_MAIN_START:
            Step("wifiMainProc", "[wifiMainProc] Start");
            // A device that may still be in its module's mode is sent nothing but the leave.
            if (mayBeInModuleMode()) {
                dropJob();
                next = WIFI_MAIN_RESET;
                continue;
            }
            // From here to its end the job holds the link: nothing else is sent.
            m_wifi.holdLinkForJob(true);
            // A chain that writes is a setting throughout; else it is what its first job does.
            if (const WIFI_WORK work = workOf(state().cfgType); state().jobStartTime == 0 || work == WIFI_WORK_SETTING)
                m_work = work;
            m_host.showWiFiWork(m_work);
            m_host.enableWiFiWaitingDisp(true);
            // A job starts on clean step data, whatever the run before it left.
            restWiFiCfgSubProc();
            // The next run of a chain goes on in the hold of the first.
            if (state().jobStartTime == 0)
                startTiming();
            next = WIFI_MAIN_ENTER_CFG_MODE;
            continue;
        case WIFI_MAIN_ENTER_CFG_MODE: {
            // A leave still on its way is answered first: the switch in would land before it.
            const MODE_SWITCH awaited = awaitModeSwitch();
            if (awaited == SWITCH_AWAITED)
                return;
            if (awaited == SWITCH_UNANSWERED) {
                // A leave given up ends the chain: the device may still be in its module's mode,
                // and the switch in would go into the module.
                if (m_switchTarget == WIFI_SYS_MODE_CONFIG)
                    giveUpEnter();
                else
                    dropJob();
                next = WIFI_MAIN_RESET;
                continue;
            }
            if (m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG) {
                next = WIFI_MAIN_RUN_JOB;
                continue;
            }
            enterMode();
            return;
        }
        case WIFI_MAIN_RUN_JOB: {
            // The device left its module's mode by itself (restarted, or told so by hand): its
            // answer says that the job has nothing left to do.
            if (sysMode != WIFI_SYS_MODE_CONFIG) {
                giveUpLeft();
                next = WIFI_MAIN_RESET;
                continue;
            }
            const SCmdProcData current = state();
            wifiCfgType(current.cfgType, current.subState);
            return;
        }
        case WIFI_MAIN_RESET:
            Step("wifiMainProc", "[wifiMainProc] Reset");
            // Released here; until the device is back in NMEA mode, its lines still go to the
            // module, and the link's owner says so.
            m_wifi.holdLinkForJob(false);
            endTiming();
            // A run that ends in the module's mode, not the user's, was there by its own switch.
            if (m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG && !mayBeInModuleMode() && !m_switchWait.active())
                m_switchTarget = WIFI_SYS_MODE_CONFIG;
            next = WIFI_MAIN_PENDING;
            continue;
        case WIFI_MAIN_PENDING:
            if (switchedByHand())
                return;
            if (backInNmea())
                rest();
            return;
        case WIFI_MAIN_POWER_FAIL:
            Step("wifiMainProc", "[wifiMainProc] Power Fail");
            // The answer may come while a run holds the device in its module's mode: the run
            // ends there, and the state stays until a job is asked for.
            if (state().jobStartTime != 0) {
                stopJob();
                setMainState(WIFI_MAIN_POWER_FAIL);
            }
            m_wifi.holdLinkForJob(false);
            if (backInNmea())
                rest();
            return;
        }
        return;
    }
}

bool CWiFiJobEngine::wifiProcTimeOut()
{
    const SCmdProcData s = state();
    m_host.updateWiFiPGBWaitingMsg(s.timeoutCount);
    if (s.jobStartTime == 0)
        return false;
    // The module's silence counts from the first line it did not answer; an answer ends it.
    const int64_t at = now();
    if (s.moduleAnswers != m_answersSeen) {
        m_answersSeen = s.moduleAnswers;
        m_silentSince.reset();
    }
    if (!m_silentSince && answerOwed(s))
        m_silentSince = at;
    const int64_t silent = m_silentSince ? at - *m_silentSince : 0;
    const int64_t held = at - s.jobStartTime;
    Log()->dbgPrintf(DBG_INFO, "wifiProcTimeOut", 0, "Eclipse time:%lld, module silent:%lld",
                     static_cast<long long>(held), static_cast<long long>(silent));
    if (m_host.limitsDeferred()) {
        // Past its whole limit the job stops on the next tick, whatever the device answers
        // meanwhile: none of its lines go on to the module by themselves. The answer awaited is
        // still read, for what the module took.
        if (pastJobLimit())
            m_host.dropLinkQueue();
        return false;
    }
    if (silent < ModuleSilenceSeconds && held < JobLimitSeconds)
        return false;
    m_stop = silent >= ModuleSilenceSeconds ? STOP_MODULE_SILENT : STOP_JOB_LIMIT;
    Log()->dbgPrintf(DBG_ERROR, "wifiProcTimeOut", 0,
                     "Wi-Fi job stopped, %s: main state %d, sub-state %d, job %d",
                     m_stop == STOP_MODULE_SILENT ? "the module did not answer" : "past the whole job's limit",
                     s.mainState, s.subState, s.cfgType);
    write([](SCmdProcData& d) {
        d.jobStartTime = 0;
        ++d.timeoutCount;
    });
    return true;
}

bool CWiFiJobEngine::pastJobLimit() const
{
    const int64_t started = state().jobStartTime;
    return started != 0 && now() - started >= JobLimitSeconds;
}

bool CWiFiJobEngine::answerOwed(const SCmdProcData& s)
{
    while (!m_moduleLines.empty() && m_moduleLines.front() <= s.answeredTicket)
        m_moduleLines.pop_front();
    // A scan's list owes its end, the echo of the line sent on its answer, whenever that line
    // went by the answer's time.
    if (s.scanAnswered && !s.scanDone)
        return true;
    // A line dropped before it went out owes nothing until a later one has gone.
    return !m_moduleLines.empty() && m_moduleLines.front() <= m_host.txTicketWritten();
}

void CWiFiJobEngine::toModule(const std::function<void()>& send)
{
    const uint64_t before = m_host.lastTicket();
    send();
    for (uint64_t ticket = before + 1; ticket <= m_host.lastTicket(); ++ticket)
        m_moduleLines.push_back(ticket);
}

void CWiFiJobEngine::handleTimeOut()
{
    const SUntaken untaken = untakenSettings();
    const QString taken = takenInFull();
    // Nothing runs again by itself: the module is not answering, and the device is needed back.
    stopJob();
    const SMsgTextResource& text = m_host.msgText();
    const bool silent = m_stop == STOP_MODULE_SILENT;
    // Once the module took the setting, by its answers, what follows (the link check, the
    // read-back) does not undo it: said as taken, and not read back.
    if (!taken.isEmpty()) {
        giveUpRun(taken + QLatin1Char('\n')
                  + (silent ? text.wifiNotReadBackSilent.arg(ModuleSilenceSeconds)
                            : text.wifiNotReadBackTooLong.arg(JobLimitSeconds)));
        return;
    }
    // A job the user asked that ran out before that has failed: said with the settings the
    // module left untaken, which would otherwise pass for done.
    const SWiFiWorkTexts words = text.forWork(m_work);
    const QString stopped =
        silent ? words.moduleSilent.arg(ModuleSilenceSeconds) : words.tooLong.arg(JobLimitSeconds);
    giveUpRun(withUntaken(stopped, untaken));
}

QString CWiFiJobEngine::takenInFull() const
{
    if (!m_chainTaken.isEmpty())
        return m_chainTaken;
    const SCmdProcData s = state();
    if (!writesModule(s.cfgType))
        return QString();
    bool sent = false;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index) {
        if (s.settingSent[index] && !s.settingAcked[index])
            return QString();
        sent = sent || s.settingSent[index];
    }
    // The factory reset is taken only once the module has restarted.
    if (!sent || (s.cfgType == WIFI_CFG_FACTORY_RESET && !s.settingAcked[SATCommandSet::AT_APPLY]))
        return QString();
    return takenSoFar();
}

void CWiFiJobEngine::giveUpLeft()
{
    Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0, "%s",
                     "The device left its Wi-Fi module's mode while a job ran: the job stopped");
    const SUntaken untaken = untakenSettings();
    // No leave: the device has answered one, its own.
    dropJob();
    write([](SCmdProcData& s) { ++s.timeoutCount; });
    giveUpRun(withUntaken(m_host.msgText().forWork(m_work).deviceLeft, untaken));
}

QString CWiFiJobEngine::withUntaken(const QString& said, const SUntaken& untaken) const
{
    if (untaken.isEmpty())
        return said;
    return said + QLatin1Char('\n') + untakenText(untaken);
}

QString CWiFiJobEngine::untakenText(const SUntaken& untaken) const
{
    const SMsgTextResource& text = m_host.msgText();
    QStringList said;
    if (!untaken.refused.isEmpty())
        said << text.wifiNotTaken.arg(untaken.refused.join(QLatin1Char('\n')));
    if (!untaken.unacknowledged.isEmpty())
        said << text.wifiUnacknowledged.arg(untaken.unacknowledged.join(QLatin1Char('\n')));
    return said.join(QLatin1Char('\n'));
}

QString CWiFiJobEngine::joinFailText() const
{
    const SMsgTextResource& text = m_host.msgText();
    const std::string& ssid = m_clientAPCntData.ssid;
    QString said = text.connectFail + QLatin1Char('\n')
                   + text.joinFailed.arg(QString::fromUtf8(ssid.data(), int(ssid.size())));
    if (m_clientAPCntData.security != "NONE")
        said += QLatin1Char(' ') + text.joinCheckPassword;
    return said;
}

void CWiFiJobEngine::startTiming()
{
    const int64_t started = now();
    write([started](SCmdProcData& s) {
        s.jobStartTime = started;
        s.timeoutCount = 0;
    });
    m_answersSeen = state().moduleAnswers;
    m_chainTaken.clear();
    m_moduleLines.clear();
    m_silentSince.reset();
}

void CWiFiJobEngine::stopJob()
{
    dropJob();
    leaveMode();
}

void CWiFiJobEngine::dropJob()
{
    m_host.resetLinkTx();
    restWiFiCfgSubProc();
    m_queryWait.stop();
    m_moduleLines.clear();
    m_silentSince.reset();
    m_settingsTaken = false;
    m_chainTaken.clear();
    endTiming();
    write([](SCmdProcData& s) {
        s.mainState = WIFI_MAIN_RESET;
        s.cfgType = WIFI_CFG_NONE;
    });
}

void CWiFiJobEngine::endTiming()
{
    write([](SCmdProcData& s) { s.jobStartTime = 0; });
}

void CWiFiJobEngine::rest()
{
    // No switch of the engine's stands: the next one into the module's mode is the user's.
    m_switchTarget = WIFI_SYS_MODE_NMEA;
    m_host.enableWiFiWaitingDisp(false);
    write([](SCmdProcData& s) { s.timeoutCount = 0; });
    m_due += std::exchange(m_notes, {});
}

void CWiFiJobEngine::giveUpRun(const QString& said)
{
    // The next opening of the Wi-Fi page reads the module again.
    m_wifi.runGivenUp = true;
    m_failure = said;
    // The module was not read back: the page and Home show its mode and settings as last known,
    // what this run read of them and the rest as last read, never blank.
    const SAPData lastRead = m_lastRead;
    write([&lastRead](SCmdProcData& s) { KeepUnheld(&s.apSettings, lastRead); });
    if (m_wifi.infoReadOnce)
        m_host.updateWiFiPagesDisp();
    note(MSG_BOX_WARNING, m_host.msgText().warning, said);
}

void CWiFiJobEngine::giveUpEnter()
{
    Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0,
                     "The device did not answer the switch into its Wi-Fi module's mode within %lld s: given up, "
                     "the device left in NMEA mode",
                     static_cast<long long>(CAnswerWait::LimitSeconds));
    // Sent in case the answer only comes late; not awaited: the device never left NMEA mode.
    m_host.leaveWiFiCfgMode();
    m_host.switchSysMode(WIFI_SYS_MODE_NMEA);
    write([](SCmdProcData& s) { s.cfgType = WIFI_CFG_NONE; });
    giveUpRun(m_host.msgText().forWork(m_work).enterFail);
}

void CWiFiJobEngine::giveUpLeave()
{
    Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0,
                     "The device answered none of %d switches back to NMEA mode: it may still be in its Wi-Fi "
                     "module's mode",
                     LeaveAttempts);
    m_host.switchSysMode(WIFI_SYS_MODE_NMEA);
    m_leaveAttempts = 0;
    m_moduleModeCause = MODULE_MODE_LEAVE_UNANSWERED;
    const SMsgTextResource& text = m_host.msgText();
    note(MSG_BOX_WARNING, text.warning, text.leaveUnanswered);
}

void CWiFiJobEngine::enterMode()
{
    Step("wifiMainProc", "[wifiMainProc] Send cfg mode command");
    m_host.sendCmdToSwitchWiFiMode(WIFI_SYS_MODE_CONFIG);
    m_switchTarget = WIFI_SYS_MODE_CONFIG;
    m_switchWait.start(m_host.lastTicket());
}

void CWiFiJobEngine::leaveMode()
{
    if (m_switchWait.active() && m_switchTarget == WIFI_SYS_MODE_NMEA)
        return;
    sendLeave();
}

void CWiFiJobEngine::sendLeave()
{
    Step("wifiMainProc", "[wifiMainProc] Pending(leaveWiFiCfgMode())");
    m_host.leaveWiFiCfgMode();
    ++m_leaveAttempts;
    m_switchTarget = WIFI_SYS_MODE_NMEA;
    // Awaited whatever mode the device is taken to be in: a switch into it may still be on its
    // way. A device out of it has answered once the leave has gone.
    m_switchWait.start(m_host.lastTicket());
}

CWiFiJobEngine::MODE_SWITCH CWiFiJobEngine::awaitModeSwitch()
{
    if (!m_switchWait.active())
        return SWITCH_NONE_AWAITED;
    const uint64_t done = m_host.txTicketDone();
    const bool inConfig = m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG;
    // Its answer: the device in the mode, once the line had gone.
    if (inConfig == (m_switchTarget == WIFI_SYS_MODE_CONFIG) && m_switchWait.gone(done)) {
        m_switchWait.stop();
        if (m_switchTarget == WIFI_SYS_MODE_NMEA) {
            m_leaveAttempts = 0;
            m_moduleModeCause = MODULE_MODE_NO_CAUSE;
        }
        return SWITCH_NONE_AWAITED;
    }
    if (m_host.limitsDeferred() || !m_switchWait.expired(done, now()))
        return SWITCH_AWAITED;
    m_switchWait.stop();
    if (m_switchTarget == WIFI_SYS_MODE_CONFIG)
        return SWITCH_UNANSWERED;
    if (m_leaveAttempts < LeaveAttempts) {
        Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0,
                         "The device did not answer the switch back to NMEA mode within %lld s: sent again",
                         static_cast<long long>(CAnswerWait::LimitSeconds));
        // Nothing the link still holds goes before it.
        m_host.resetLinkTx();
        sendLeave();
        return SWITCH_AWAITED;
    }
    giveUpLeave();
    return SWITCH_UNANSWERED;
}

void CWiFiJobEngine::keepModuleModeCauseAcrossLoss()
{
    if (m_moduleModeCause == MODULE_MODE_NO_CAUSE
        && (m_switchWait.active() || m_wifi.getSystemMode() == WIFI_SYS_MODE_CONFIG))
        m_moduleModeCause = MODULE_MODE_LEAVE_UNANSWERED;
}

bool CWiFiJobEngine::switchedByHand()
{
    // The engine's last switch was a leave, answered or given up, and no job runs: the switch
    // came from the Serial Data page. Undone, it would take the module from the installer.
    if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG || m_switchWait.active()
        || m_switchTarget != WIFI_SYS_MODE_NMEA || m_wifi.jobHoldsLink() || state().jobStartTime != 0)
        return false;
    if (m_moduleModeCause == MODULE_MODE_NO_CAUSE) {
        Log()->dbgPrintf(DBG_WARNING, "wifiMainProc", 0, "%s",
                         "The device was switched into its Wi-Fi module's mode by hand: left there");
        m_moduleModeCause = MODULE_MODE_BY_HAND;
    }
    return true;
}

bool CWiFiJobEngine::backInNmea()
{
    if (awaitModeSwitch() == SWITCH_AWAITED)
        return false;
    if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
        return true;
    leaveMode();
    return false;
}

void CWiFiJobEngine::note(MSG_BOX_S kind, const QString& title, const QString& text)
{
    const SNote said{kind, title, text};
    if (!m_notes.contains(said))
        m_notes.append(said);
}

CWiFiJobEngine::SUntaken CWiFiJobEngine::untakenSettings() const
{
    const SCmdProcData s = state();
    const uint64_t written = m_host.txTicketWritten();
    const SMsgTextResource& text = m_host.msgText();
    SUntaken untaken;
    for (int index = 0; index < SATCommandSet::COMMAND_COUNT; ++index) {
        // A refusal is the job's for a line it asked. A read-back query's is the read-back's,
        // which asks again; one for a line the job did not send answers an earlier job, late.
        // Unacknowledged is only a line that went out, whether the module echoed it or not.
        const bool refused = s.settingRefused[index] && s.askedByJob(index);
        const bool unacknowledged = s.settingSent[index] && s.settingWentOut(index, written)
                                    && !s.settingAcked[index] && !s.settingRefused[index];
        if (!refused && !unacknowledged)
            continue;
        const QString command = QString::fromStdString(m_wifi.commandSet()[SATCommandSet::INDEX(index)]);
        const QString& name = text.wifiSettingName[index];
        const QString setting = name.isEmpty() ? command : QStringLiteral("%1 (%2)").arg(name, command);
        if (refused)
            untaken.refused << text.wifiRefused.arg(setting);
        else
            untaken.unacknowledged << text.wifiNotAcknowledged.arg(setting);
    }
    return untaken;
}

QString CWiFiJobEngine::cutByLostLink() const
{
    // After the chain's setting job, a refusal or a failed join is said by its own note.
    if (!writesModule(state().cfgType) && !m_notes.isEmpty())
        return QString();
    // As a close says it: what the module took, by its own answers.
    const QString taken = takenSoFar();
    return taken.isEmpty() ? QString() : m_host.msgText().wifiLinkLostTaken.arg(taken);
}

bool CWiFiJobEngine::reportUntaken(const SUntaken& untaken)
{
    if (untaken.isEmpty())
        return false;
    const QString said = untakenText(untaken);
    Log()->dbgPrintf(DBG_WARNING, "reportUntaken", 0, "%s", said.toUtf8().constData());
    note(MSG_BOX_WARNING, m_host.msgText().warning, said);
    return true;
}

bool CWiFiJobEngine::answered(SATCommandSet::INDEX command) const
{
    const SCmdProcData s = state();
    return s.settingAcked[command] || s.settingRefused[command];
}

bool CWiFiJobEngine::jobRefused() const
{
    return state().jobLineRefused();
}

void CWiFiJobEngine::wifiCfgType(int type, int subState)
{
    if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
        return;
    switch (type) {
    case WIFI_CFG_QUERY:
        wifiQueryProc(subState);
        break;
    case WIFI_CFG_AP_SETUP:
        wifiSetupProc(subState);
        break;
    case WIFI_CFG_CLIENT_SCAN:
        wifiClientScanProc(subState);
        break;
    case WIFI_CFG_CLIENT_CONNECT:
        wifiClientAPCntProc(subState);
        break;
    case WIFI_CFG_MODE_CTRL:
        wifiFunModeCtrlProc(subState);
        break;
    case WIFI_CFG_FACTORY_RESET:
        wifiFactoryResetProc(subState);
        break;
    default:
        break;
    }
}

void CWiFiJobEngine::restWiFiCfgSubProc()
{
    write([](SCmdProcData& s) {
        s.subState = 0;
        s.stepTime = 0;
        s.pollCount = 0;
        s.linkStatus = WIFI_LINK_NO_REPLY;
        std::fill(std::begin(s.queryReplied), std::end(s.queryReplied), false);
        std::fill(std::begin(s.settingAcked), std::end(s.settingAcked), false);
        std::fill(std::begin(s.settingRefused), std::end(s.settingRefused), false);
        std::fill(std::begin(s.settingSent), std::end(s.settingSent), false);
        std::fill(std::begin(s.settingEchoed), std::end(s.settingEchoed), false);
        std::fill(std::begin(s.settingTicket), std::end(s.settingTicket), 0);
        s.scanAnswered = false;
        s.scanDone = false;
        s.linkCheck = true;
        s.linkAnswerBssid.clear();
    });
}

void CWiFiJobEngine::endJob(const char* operation, const char* finishLine, WIFI_MAIN_PROC_S next,
                            WIFI_CFG_TYPE nextType)
{
    write([next, nextType](SCmdProcData& s) {
        s.mainState = next;
        s.cfgType = nextType;
    });
    restWiFiCfgSubProc();
    Step(operation, finishLine);
}

void CWiFiJobEngine::closeJob(const char* operation, const char* finishLine, WIFI_CFG_TYPE nextType)
{
    Log()->dbgPrintf(DBG_INFO, operation, 0, "[%s] Reset", operation);
    endJob(operation, finishLine, WIFI_MAIN_START, nextType);
}

void CWiFiJobEngine::setSubState(int subState)
{
    write([subState](SCmdProcData& s) { s.subState = subState; });
}

void CWiFiJobEngine::clearSettings()
{
    write([](SCmdProcData& s) { s.apSettings = SAPData(); });
}

void CWiFiJobEngine::write(const std::function<void(SCmdProcData&)>& change)
{
    m_wifi.update(change);
}

SCmdProcData CWiFiJobEngine::state() const
{
    return m_wifi.snapshot();
}

int64_t CWiFiJobEngine::now() const
{
    return m_host.seconds();
}
