#pragma once

#include "device/WiFiTypes.h"
#include "mainwindow/boxes/MsgBoxKind.h"
#include "mainwindow/boxes/SMsgTextResource.h"
#include "mainwindow/wifi/CAnswerWait.h"

#include <QList>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class CWiFiConfig;
class CWiFiJobHost;

// The Wi-Fi jobs and the engine that runs them, one step per refresh tick: it brings the device
// into Wi-Fi configuration mode, hands the tick to the current job and takes the device back to
// NMEA mode at the end. The device holds no position report while it is in its module's mode,
// so the jobs hold it no longer than they must: a module that stops answering, or a chain that
// runs past its limit, ends the jobs there, and nothing runs again by itself. Each switch of the
// mode ends on the device's answer; an unanswered leave is sent again a few times, then given
// up with a word. What a job has to say waits until its chain has read the module back and the
// device is in NMEA mode again: no box waits on the user while a job holds the link. Its state
// lives in the Wi-Fi state record; it reads snapshots of it and writes through the record's
// locked update, while the communication thread fills in the module's replies. GUI thread only.
class CWiFiJobEngine
{
public:
    // A sound module answers a line within a few seconds, a scan or its restart included: one
    // that has answered nothing for this long since the first line it did not answer is taken
    // as not answering.
    static constexpr int64_t ModuleSilenceSeconds = 15;
    // Whatever the module sends, the jobs give the device back within this long of taking it:
    // the longest chain of a sound module (query, mode control, scan and its link queries,
    // query) takes about a minute.
    static constexpr int64_t JobLimitSeconds = 150;
    // An unanswered switch back to NMEA mode is sent this many times in all.
    static constexpr int LeaveAttempts = 3;
    // The longest the device's answer to the leave is awaited, its resends included.
    static constexpr int64_t LeaveLimitSeconds = LeaveAttempts * (CAnswerWait::LimitSeconds + 2);
    static constexpr int64_t LinkSettleSeconds = 9;
    static constexpr int LinkQueriesMax = 12;
    // The SSID by which the window asks the module's client to leave its access point.
    static constexpr const char* LeaveSSID = "#72904%+*K318D?";

    // The sub-states of the jobs, by kind of job.
    // The query.
    enum QUERY_STEP : int
    {
        QUERY_CLEAR = 0,
        QUERY_SEND = 1,
        QUERY_WAIT = 2, // for the replies; sent again after a while
        QUERY_SHOW = 3,
        QUERY_END = 4,
    };
    // Access point setup, mode control and factory reset: sent once, then the module applies.
    enum APPLY_STEP : int
    {
        APPLY_SEND = 0,
        APPLY_WAIT = 1,
        APPLY_END = 2,
    };
    // Client scan and client connect.
    enum LINK_JOB_STEP : int
    {
        LINK_SEND = 0,
        LINK_WAIT_READY = 1, // the scan's results, the join's apply
        LINK_SETTLE = 2,     // the module is given time on its access point
        LINK_QUERY = 3,      // the link status
        LINK_QUERY_WAIT = 4,
        LINK_REPORT = 5,
        LINK_SHOW = 6,
        LINK_END = 7,
        LINK_WAIT_NAME = 8, // the join's network name taken, before its security goes
    };

    // One box the jobs have to show, once the link is given back.
    struct SNote
    {
        MSG_BOX_S kind = MSG_BOX_INFORMATION;
        QString title;
        QString text;

        bool operator==(const SNote& other) const
        {
            return kind == other.kind && title == other.title && text == other.text;
        }
    };

    // A job that writes the module's settings, rather than reading them.
    [[nodiscard]] static bool writesModule(int type);
    // What a job does, as its words name it.
    [[nodiscard]] static WIFI_WORK workOf(int type);

    // What the running job sent that the module refused, and what went out and was never
    // acknowledged: one line each, by name.
    struct SUntaken
    {
        QStringList refused;
        QStringList unacknowledged;

        [[nodiscard]] bool isEmpty() const { return refused.isEmpty() && unacknowledged.isEmpty(); }
    };

    CWiFiJobEngine(CWiFiConfig& wifi, CWiFiJobHost& host);
    CWiFiJobEngine(const CWiFiJobEngine&) = delete;
    CWiFiJobEngine& operator=(const CWiFiJobEngine&) = delete;

    // One refresh tick: a step in the record's main state, then the boxes that came due.
    void tick();
    // The page's actions start a job, which holds the link from here; the next tick begins it.
    void startJob(WiFiScope::WIFI_CFG_TYPE type);
    void setMainState(WiFiScope::WIFI_MAIN_PROC_S state);

    void wifiMainProc(WiFiScope::WIFI_MAIN_PROC_S state);
    // What the jobs have to say and have not said yet: for a lost link to say with its loss.
    [[nodiscard]] QList<SNote> takeNotes();
    // The device is gone: no switch of its mode is awaited, nothing of its jobs is said.
    void dropRun();
    // The window closes: the job ends where it stands, the device told to leave its module's
    // mode, and nothing is said. What the module had taken of a setting job, by its answers, and
    // how the chain's setting ended where that does not say it (a join that failed), to be said
    // by the close; empty for any other job, or none.
    [[nodiscard]] QString stopForClose();
    // The jobs hold the device: a job holds the link, a switch of its mode is awaited, or it is
    // in its module's mode, unless the user switched it there.
    [[nodiscard]] bool holdsDevice() const;
    // Why the device may be in its module's mode with no job of the engine's holding it: nothing
    // goes to it by itself, until its own output or its answer to a leave is heard. Kept across
    // a Disconnect and a Connect, as the device keeps its mode.
    enum MODULE_MODE_CAUSE : int
    {
        MODULE_MODE_NO_CAUSE = 0,
        MODULE_MODE_LEAVE_UNANSWERED = 1, // it answered none of the leaves sent
        MODULE_MODE_BY_HAND = 2,          // the user switched it there, and is left to switch it back
    };
    [[nodiscard]] MODULE_MODE_CAUSE moduleModeCause() const { return m_moduleModeCause; }
    [[nodiscard]] bool mayBeInModuleMode() const { return m_moduleModeCause != MODULE_MODE_NO_CAUSE; }
    [[nodiscard]] bool leaveUnanswered() const { return m_moduleModeCause == MODULE_MODE_LEAVE_UNANSWERED; }
    // The device heard back in NMEA mode, or another port connected.
    void forgetModuleModeCause() { m_moduleModeCause = MODULE_MODE_NO_CAUSE; }
    // The link lost while a switch of the device's mode was awaited or it was in its module's
    // mode: it may be there still when the port is connected again.
    void keepModuleModeCauseAcrossLoss();
    // What the chain of jobs that holds the device, or held it last, does.
    [[nodiscard]] WIFI_WORK work() const { return m_work; }
    // What the last run that gave up said; empty before any.
    [[nodiscard]] const QString& failure() const { return m_failure; }
    // True when the jobs have just reached a limit: the module silent for its limit since the
    // first line it did not answer, or the whole hold of the device past its own. Never on the
    // first tick after a gap.
    [[nodiscard]] bool wifiProcTimeOut();
    void wifiCfgType(int type, int subState);
    void restWiFiCfgSubProc();
    // What to say of the running job when the link is lost under it: nothing, unless it is a
    // setting job or the rest of a chain after one; then that the link was lost, and what the
    // module took, by its own answers, as a close says it.
    [[nodiscard]] QString cutByLostLink() const;
    // What the module has taken of the running setting job, by its own answers: all of it, the
    // factory reset, some of it, or nothing; empty for any other job.
    [[nodiscard]] QString takenSoFar() const;
    // The same once the module took the chain's setting whole, by its answers; else empty.
    [[nodiscard]] QString takenInFull() const;
    // Whether the module's DHCP switches agree with the operation mode; logs when not.
    [[nodiscard]] bool checkOPMode(const WiFiScope::SWiFiData& module, int opMode) const;

    // The access point that the client connect job joins or leaves.
    WiFiScope::SJoinRequest& clientAPCntData() { return m_clientAPCntData; }

    void wifiQueryProc(int subState);
    void wifiSetupProc(int subState);
    void wifiClientScanProc(int subState);
    void wifiClientAPCntProc(int subState);
    void wifiFunModeCtrlProc(int subState);
    void wifiFactoryResetProc(int subState);

private:
    // Where the awaited switch of the device's mode stands, looked at once a tick.
    enum MODE_SWITCH : int
    {
        SWITCH_NONE_AWAITED = 0,
        SWITCH_AWAITED = 1,
        SWITCH_UNANSWERED = 2, // given up; a leave leaves the device taken as in NMEA mode
    };
    // Why the jobs were stopped on a limit.
    enum JOB_STOP : int
    {
        STOP_MODULE_SILENT = 0,
        STOP_JOB_LIMIT = 1,
    };
    // How a job goes on after a step that the scan and the connect job share.
    enum STEP_GO : int
    {
        GO_WAIT = 0,      // return, nothing stored
        GO_ON = 1,        // go on with the sub-state in the same call
        GO_NEXT_TICK = 2, // store the sub-state, go on next tick
    };
    [[nodiscard]] STEP_GO linkSettleStep(const char* operation, int* subState);
    // The network a join chose, or none for the scan.
    [[nodiscard]] STEP_GO linkQueryStep(const char* operation, int* subState, const std::string* joined);
    // The last link status answer shows the station on the network of the SSID.
    [[nodiscard]] static bool linkedTo(const WiFiScope::SCmdProcData& s, const std::string& ssid);

    // One engine step, from the main state given.
    void runStep(WiFiScope::WIFI_MAIN_PROC_S next);
    void handleTimeOut();
    // The jobs take the device: their limits count from here.
    void startTiming();
    // The job ends where it stands: what it queued is dropped, the device told to leave, and
    // the engine goes to its rest.
    void stopJob();
    // The same, the device not told.
    void dropJob();
    // The jobs have held the device for their whole limit.
    [[nodiscard]] bool pastJobLimit() const;
    // The module owes an answer to a line written to it.
    [[nodiscard]] bool answerOwed(const WiFiScope::SCmdProcData& s);
    // The lines that the send queues go to the module: each owes its answer.
    void toModule(const std::function<void()>& send);
    // The switch into the module's mode, its answer awaited.
    void enterMode();
    // The switch back to NMEA mode, unless one is awaited already; its answer is awaited.
    void leaveMode();
    void sendLeave();
    [[nodiscard]] MODE_SWITCH awaitModeSwitch();
    // The device is in NMEA mode, or taken as such once its leaves went unanswered; else the
    // leave goes out.
    [[nodiscard]] bool backInNmea();
    // At rest, the device found in its module's mode by no switch of the engine's: the user's
    // own, left to them. True when so.
    [[nodiscard]] bool switchedByHand();
    // The chain rests with the device back: what it has to say comes due.
    void rest();
    // The jobs no longer hold the device: no run is timed.
    void endTiming();
    // A run that cannot go on: nothing of the module shown as read, and that said once.
    void giveUpRun(const QString& said);
    // The device never answered the switch into the module's mode: the run given up.
    void giveUpEnter();
    // The device answered none of the leaves: its output is read again, should it speak.
    void giveUpLeave();
    // The device left its module's mode while a job ran: the job given up where it stands.
    void giveUpLeft();
    // What a run that gave up says, with the settings the module left untaken.
    [[nodiscard]] QString withUntaken(const QString& said, const SUntaken& untaken) const;
    // The untaken settings under their heading: the refused ones were not taken, those not
    // acknowledged may have been.
    [[nodiscard]] QString untakenText(const SUntaken& untaken) const;
    // The box of a join that did not link, naming the network.
    [[nodiscard]] QString joinFailText() const;
    // To be said once the chain rests with the device in NMEA mode; the same words once.
    void note(MSG_BOX_S kind, const QString& title, const QString& text);
    void endJob(const char* operation, const char* finishLine, WiFiScope::WIFI_MAIN_PROC_S next,
                WiFiScope::WIFI_CFG_TYPE nextType);
    // The last step of every job but the query: its Reset line, then a run of the next job.
    void closeJob(const char* operation, const char* finishLine, WiFiScope::WIFI_CFG_TYPE nextType);
    void closeLinkJob(const char* operation, const char* finishLine);
    void setSubState(int subState);
    void clearSettings();
    // What the module took of a setting job, by its answers, is known of it until it is read
    // back: the access point settings sent, or the switch and the mode.
    void keepTakenSettings(const WiFiScope::SAPData& sent);
    void keepTakenMode(bool enable, WiFiScope::WIFI_OPERATION_MODE mode);
    // The module restarted on its factory settings: nothing of it is known until it is read.
    void forgetModule();
    // What the running job sent that the module refused, or never acknowledged: to be said,
    // and the module read back.
    [[nodiscard]] SUntaken untakenSettings() const;
    // The untaken settings in one note; false, and no note, when there are none.
    bool reportUntaken(const SUntaken& untaken);
    // The module acknowledged the command or refused it: either way it will say no more.
    [[nodiscard]] bool answered(SATCommandSet::INDEX command) const;
    // The module refused a line the job asked: the job ends there, the rest of its series
    // dropped by the device link.
    [[nodiscard]] bool jobRefused() const;
    void write(const std::function<void(WiFiScope::SCmdProcData&)>& change);
    WiFiScope::SCmdProcData state() const;
    int64_t now() const;

    CWiFiConfig& m_wifi;
    CWiFiJobHost& m_host;
    WiFiScope::SJoinRequest m_clientAPCntData;
    // The query repairs the module's mode switches once per connection, not for ever.
    bool m_modeRepaired = false;
    CAnswerWait m_switchWait;
    WiFiScope::WIFI_SYS_MODE m_switchTarget = WiFiScope::WIFI_SYS_MODE_NMEA;
    // The leaves sent since the device last answered one.
    int m_leaveAttempts = 0;
    MODULE_MODE_CAUSE m_moduleModeCause = MODULE_MODE_NO_CAUSE;
    WIFI_WORK m_work = WIFI_WORK_SETTING;
    // The query's last line, whose answer ends its wait.
    CAnswerWait m_queryWait;
    // The tickets of the lines the jobs sent the module and it has not answered, in order.
    std::deque<uint64_t> m_moduleLines;
    // The module's answers when last looked at, and since when it owes one.
    uint32_t m_answersSeen = 0;
    std::optional<int64_t> m_silentSince;
    JOB_STOP m_stop = STOP_MODULE_SILENT;
    QString m_failure;
    // Program Wi-Fi Module's settings were taken: said once its read-back has ended.
    bool m_settingsTaken = false;
    // What the module took of the chain's setting job, once it ended: a close during the
    // read-back after it says so. Empty before.
    QString m_chainTaken;
    // The access point settings of the last whole read, and those the module took since: shown
    // as last known when a run gives up.
    WiFiScope::SAPData m_lastRead;
    // What the running setting job sent: the form, or the switch and the mode.
    WiFiScope::SAPData m_sentSettings;
    bool m_sentEnable = false;
    WiFiScope::WIFI_OPERATION_MODE m_sentMode = WiFiScope::WIFI_OP_MODE_UNKNOWN;
    // Said when the chain rests; then shown after the step.
    QList<SNote> m_notes;
    QList<SNote> m_due;
};
