#pragma once

#include "device/CSensorConfig.h"
#include "device/CWiFiAPExchangeSet.h"
#include "device/DeviceProgramPlan.h"
#include "device/DeviceSentences.h"
#include "device/WiFiTypes.h"
#include "mainwindow/clock/CDetectionWatch.h"
#include "mainwindow/serialdata/CLogLineCutter.h"
#include "mainwindow/serialdata/CLogViewFeeder.h"
#include "mainwindow/boxes/CMsgBoxQueue.h"
#include "mainwindow/CReplyPace.h"
#include "mainwindow/clock/CSecondsSource.h"
#include "mainwindow/clock/CTickGap.h"
#include "mainwindow/CWindowWiFiHost.h"
#include "mainwindow/boxes/MsgBoxKind.h"
#include "mainwindow/environment/CEnvironmentSetup.h"
#include "mainwindow/view/EditsDropped.h"
#include "mainwindow/wifi/CScanNameSpans.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ui {
class AisConfiguration;
}
class CAboutForm;
class CAisConfigurationView;
class CCommSpacesManage;
class CPortLister;
class CTargetExchangeSet;
class ModSatelliteMap;
class QButtonGroup;
class QMouseEvent;
class QModelIndex;
class QTableView;
class QTextBrowser;
class QTimer;
class QTranslator;

// The program's one window: the form, its view, the communication space and the page set-up.
class AisConfiguration : public QMainWindow
{
    Q_OBJECT

public:
    // The pages by their menu id, which is also their tab's index.
    enum MAIN_PAGE : int
    {
        PAGE_HOME = 0,
        PAGE_CONFIGURATION = 1,
        PAGE_GPS_STATUS = 2,
        PAGE_DIAGNOSTICS = 3,
        PAGE_OTHER_VESSELS = 4,
        PAGE_SERIAL_DATA = 5,
        PAGE_WIFI = 6,
    };
    static constexpr int PageCount = PAGE_WIFI + 1;
    // The window as its pages are laid out for.
    static constexpr QSize DesignedSize{1000, 720};
    // How long an exchange with the device waits for its answer once its last query has gone: a
    // slow device's answer, a Q-375's two dozen lines, takes a few seconds.
    static constexpr int64_t ReadAnswerLimitSeconds = 10;
    // An exchange that ended at its limit is still owed its answer this long: meanwhile no other
    // exchange starts, and an answer that comes is its answer, late. A read that was not
    // answered is made again once its answer is no longer awaited.
    static constexpr int64_t OwedAnswerSeconds = 5;
    // Program Device waits this long for a device whose answers have come late.
    static constexpr int64_t SlowAnswerLimitSeconds = ReadAnswerLimitSeconds + OwedAnswerSeconds;
    // However slow a kind of answer has been, an exchange waits no longer for it.
    static constexpr int64_t LongestAnswerLimitSeconds = 3 * ReadAnswerLimitSeconds;
    // The status is asked for this often while Diagnostics is shown; a status reply older than
    // this is no longer current.
    static constexpr int64_t StatusQueryIntervalSeconds = 5;

    // Makes the communication facade with the window as its Qt parent.
    using CommSpacesFactory = std::function<CCommSpacesManage*(QObject* parent)>;

    // Without a lister the system's ports are listed, without a factory the real facade is
    // made. Throws what the facade, view or model threw, after logging it: a window without
    // them cannot run.
    explicit AisConfiguration(QWidget* parent = nullptr, std::shared_ptr<const CPortLister> portLister = nullptr,
                              const CommSpacesFactory& makeCommSpaces = nullptr);
    ~AisConfiguration() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Fits the window to the free area of the screen it opens on, and places it inside: at its
    // designed size where the area holds it, otherwise no bigger than the area, the pages
    // scrolling at their designed size.
    void fitToScreen(const QRect& available);
    // Every close, by the window's button or the window manager's, is refused while Program
    // Device is still going, with a box that says why. One during a Wi-Fi job stops the job and
    // closes the window once the device is back in NMEA mode, or at the latest after the
    // leave's limit, which its box names.
    void closeEvent(QCloseEvent* event) override;

    // English is the one language: every type loads it. True when both translations loaded.
    bool switchLanguageType(int type);
    // Holds the pages back while the device is not ready or its Wi-Fi module not yet read.
    void enableConfigDisp();
    // Shows a page (a MAIN_PAGE) and refreshes it first.
    void updateCurPageDisp(int page);
    // The Home sky view; with false the Home texts too.
    void updateHomePageDisp(bool skyOnly);
    void updateGPSStatusDisp(bool unused);

    // The configuration query set of the device's model; automatic asks for the status item
    // only. True when every sentence was queued.
    bool enableDebugPortView(unsigned short closing, bool automatic);
    // Queries to the device, once the link's owner lets them go; the first that is not queued
    // ends them. True when every one was queued.
    [[nodiscard]] bool sendQueries(const std::vector<std::string>& lines);
    // The single sentences of the device layer's builders; true when queued on the device link.
    [[nodiscard]] bool sendPQLXCfgSentToCommPort(bool command, int item, CFG_DEVICE_MODEL sub, int value);
    [[nodiscard]] bool sendPQLXDbgSentToCommPort(bool command, const DBG_CMD_PARAM* params, int count);
    [[nodiscard]] bool sendPDBGSentToCommPort(const DBG_CMD_PARAM* params);
    [[nodiscard]] bool sendPQLXMidSentToCommPort(int mmsi);
    [[nodiscard]] bool sendPMIDSentToCommPort(int mmsi);
    [[nodiscard]] bool sendECSSDSentToCommPort(const char* shipName, const char* callSign, int a, int b, int c, int d);
    [[nodiscard]] bool sendECVSDSentToCommPort(int shipType);
    [[nodiscard]] bool sendAIEPVSentToCommPort(int mmsi, int property, int value);
    // Also stamps the probe's time, sent or not.
    [[nodiscard]] bool sendAIVER();
    [[nodiscard]] bool sendAIAIQSentToCommPort();
    [[nodiscard]] bool sendPTSTSentToCommPort(unsigned short id);
    void leaveWiFiCfgMode();
    // Escapes the sentence-reserved characters as ^ and two hex digits. Stops before a
    // character that would not fit with the terminating zero; false then.
    [[nodiscard]] static bool recomposeSentForReservedChar(char* out, size_t outSize, const char* in);
    // Once per connection, for a device with a Wi-Fi module: is it on a DC supply? Asked in a
    // box that holds back only the Wi-Fi module's jobs until it is answered.
    void checkDevPower();

    // GPS status, diagnostics and other vessels pages.
    // The signal-to-noise bars of the tracked satellites, at most the GPS record's slots.
    void drawSNRBarChart();
    void updateDiagnosticsDisp();
    // What Home and Diagnostics show of the record held as the shown device: called wherever
    // that record changes, so that no page shows a unit the window no longer holds.
    void updateShownDeviceDisp();
    // The device's status query, at most every StatusQueryIntervalSeconds, when no other
    // exchange is under way.
    void autoCheckSystemStatus();
    void updateOtherVesselsDisp(bool keepStyle);

    static void setOtherVesselsColumnWidth(QTableView* table);
    static void setWiFiCfgClientColumnWidth(QTableView* table);

    Ui::AisConfiguration* form() const { return m_ui; }
    CAisConfigurationView* view() const { return m_view; }
    CCommSpacesManage* commSpaces() const { return m_commSpaces; }
    QButtonGroup* mainMenuGroup() const { return m_mainMenuGroup; }
    QButtonGroup* homeMenuGroup() const { return m_homeMenuGroup; }
    const CEnvironmentSetup& environmentSetup() const { return m_envSetup; }
    QTimer* refreshTimer() const { return m_refreshTimer; }
    // Every pacing, limit and age of the window reads these seconds.
    CSecondsSource& secondsSource() { return m_seconds; }
    // The refresh tick came after a gap: every limit, the Wi-Fi jobs' too, waits for the next.
    [[nodiscard]] bool limitsDeferred() const { return m_tickGap.defersLimits(m_seconds.now()); }
    // An exchange with the device awaits its answer: the probe, a read, the status alone, or a
    // job's question who answers.
    [[nodiscard]] bool isExchangeUnderWay() const { return m_session.read.has_value(); }
    // A read, or a job's question who answers, awaits its answer.
    [[nodiscard]] bool isReading() const
    {
        return m_session.read && (m_session.read->kind == EXCHANGE_READ || m_session.read->kind == EXCHANGE_IDENTITY);
    }
    // Program Device or a Wi-Fi job asks the device who it is: nothing is written before it
    // answers.
    [[nodiscard]] bool isAskingIdentity() const
    {
        return m_session.read && m_session.read->kind == EXCHANGE_IDENTITY;
    }
    // A Wi-Fi job that writes asks the device who it is: the link is the job's as when it runs.
    [[nodiscard]] bool isCheckingForWiFiJob() const { return m_session.read && m_session.read->wifiJob; }
    // Some kind of the device's answers has come after its time limit: Program Device waits
    // longer.
    [[nodiscard]] bool isDeviceSlow() const { return m_session.pace.isAnySlow(ReadAnswerLimitSeconds); }

    // Serial data page, connection and window actions, drag and quick menus
    static constexpr int SerialLogCap = 10000000;
    // Cuts the text for the serial view at its last CR LF, holding the tail for the next piece.
    void recomposeLogMsgForNewLine(QString* text);
    static void msgAutoScroll(QTextBrowser* view);
    // Opens the box once those raised before it are closed, and returns at once. Nothing is
    // shown for a kind past the four, or before the view exists.
    void showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text, int buttons, int defaultButton);
    // Every box, question and prompt of the window goes through it.
    const CMsgBoxQueue& msgBoxes() const { return m_boxes; }
    // The release's global point: a Home panel opens its page, a Wi-Fi tile chooses its mode.
    void wgHomeQuickMenuClick(const QPoint& globalPos);
    void wgWiFiModeClick(const QPoint& globalPos);
    [[nodiscard]] static bool isPanelUnder(const QWidget* panel, const QPoint& globalPos);
    // Everything received while logging was on, as it came, since the last clear.
    const QByteArray& serialLogBuffer() const { return m_serialLogBuffer; }
    // Received text that waits for its turn in the serial view.
    int serialViewPending() const { return m_logViewFeeder.pending(); }
    // Save to File asks it for the file's name; the save dialog unless set.
    void setFileNameAsker(std::shared_ptr<CFileNameAsker> asker) { m_boxes.setFileNameAsker(std::move(asker)); }
    // Every box, question and prompt opens through it; window-modal ones unless set.
    void setMsgBoxShower(std::shared_ptr<CMsgBoxShower> shower) { m_boxes.setShower(std::move(shower)); }
    // Wi-Fi jobs: one engine step per tick; the page's actions post the jobs.
    void wifiMainProc(WiFiScope::WIFI_MAIN_PROC_S state);
    // Names the form's first fault in a box.
    [[nodiscard]] bool checkInputRule();
    // Refills the join request from a clicked row of the access point table; a row without
    // data is named in a box.
    bool getClientAPListData(const QModelIndex& index, WiFiScope::SJoinRequest* out);
    CWiFiJobEngine& wifiJobEngine() { return *m_wifiEngine; }

public slots:
    void onStartupReady();
    void onRefreshSerialPortDisp();
    void onCommConntStatusChange();
    void onConntSaved();
    void onMainMenuSwitch(int page);
    // One tick of the refresh timer: detection of the device and the pages' refresh.
    void onTimerRefresh();
    // About dialog
    void onAboutClick();
    // Serial data page, connection and window actions
    void onConntDeleted();
    void onConntOpenFailed(const QString& port, const QString& reason);
    // The transport is an id only: it may be deleted by the time the text arrives.
    void onCommRxLogMsg(void* transport, QString text);
    void onClose();
    void onMinimized();
    void onHelpClick();
    void onShipNameToUpper(const QString& text);
    void onCallSignToUpper(const QString& text);
    void onMmsiHelpClick();
    void onCfgAdvConfigChanged();
    void onRefreshDiagnostics();
    void onEnableLogSwitch();
    void onClearLog();
    void onSaveLog();
    void onSendCommand();

    // Program Device: the Configuration page written to the device and read back.
    void onCfgProgramDev();

    // Wi-Fi page actions
    void onWiFiEnable();
    void onWiFiOPModeChange();
    void onWiFiCfgApply();
    void onWiFiCfgPassWordChange(int state);
    void onFactoryReset();
    void onClientRefresh();
    void onClientAPCntDoubleClick();
    void onGetClintAPListData(const QModelIndex& index);
    void onWiFiAdvConfigChanged();

private slots:
    // A version reply came: Program Device's question who answers may be answered.
    void onVersionReply();

protected:
    // Window drag and quick menus
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void configureWgConnections();
    void readAllProfileIni();
    void initUiObj();
    void initForm();
    void updateUiText();
    void autoDetermineVELKDev();
    // Every probe interval while a device is looked for: the leave of the Wi-Fi module's mode,
    // then the version query, unless one that reached the device is still owed its answer.
    void probeDevice();
    // Closes the link of a device that did not answer as expected; said once it is closed.
    // echoOnly: bytes came, but no line of the device's own output.
    void giveUpDetection(COMM_VELK_DEV_STATE state, bool echoOnly);
    void updateConfigInfoAndDisp();
    void refreshDevicePages();
    // While Connect is down: since when nothing has come from the device, once that is long
    // enough to say.
    [[nodiscard]] std::optional<std::time_t> deviceSilentSince() const;
    void drawSkyView(ModSatelliteMap* map);
    // Whether the page may open now; false, having said why where the user must hear it.
    [[nodiscard]] bool mayOpenPage(int page);
    // At least the given seconds since a stamp; never is always long ago.
    [[nodiscard]] bool secondsSince(const Portal::Time::ClockStamp& stamp, int64_t seconds) const;
    // A finished line of the device layer to the device link, once the link's owner lets it;
    // an empty one is not queued.
    [[nodiscard]] bool queueSentence(const std::string& line);
    // The link's owner asked for the NMEA dialogue: false, with a box titled as given that says
    // why, while a Wi-Fi job holds the link or asks who answers.
    [[nodiscard]] bool askLinkForNmea(const QString& title);
    // The same, and false, with a box that says what to do, while the device may still be in
    // its module's mode after a leave it did not answer: a sentence would go into the module.
    [[nodiscard]] bool askDeviceForNmea(const QString& title);
    // GPS status page: the texts from a snapshot of the GPS record.
    void updateSatelliteStatusTexts();
    // A status reply is shown as it comes, whatever exchange is under way, and not known once it
    // is older than the status query's interval.
    void ageStatus();
    // The device is connected and its configuration shown, and no other device has answered
    // since.
    [[nodiscard]] bool isDeviceShown();
    // The device of that generation is still the one shown. The link may be lost, or another
    // device answer, while a question is open: its answer is acted on only while this holds.
    [[nodiscard]] bool isStillShown(uint32_t generation);

    // Program Device's series: the records before and as written, for the outcome of its
    // read-back; both as they stood when the user pressed the button.
    struct SProgramReadBack
    {
        MACHINE_TYPE model = MACHINE_UNKNOWN;
        CSensorConfig shown;
        CSensorConfig written;
    };
    // An exchange of the window with the device: a read of its configuration, its status, or
    // who it is.
    enum EXCHANGE_KIND : int
    {
        EXCHANGE_READ = 0,
        EXCHANGE_STATUS = 1,
        EXCHANGE_IDENTITY = 2, // the version query of Program Device or a Wi-Fi job that writes, before it does
        EXCHANGE_PROBE = 3,    // the version query that finds a device after Connect, asked again while unheard
    };
    // How an exchange ended.
    enum EXCHANGE_END : int
    {
        EXCHANGE_ANSWERED = 0,   // every answer it awaited came
        EXCHANGE_TEXT_ONLY = 1,  // at its limit, with its system-data text but not every reply
        EXCHANGE_UNANSWERED = 2, // at its limit, without the answer it needs
        EXCHANGE_NOT_SENT = 3,   // its last query was dropped before it went out: nobody's fault
    };
    // An exchange whose answer is awaited: it ends when every answer it awaits has come, or at
    // the time limit counted from its last query's going out.
    struct SDeviceRead
    {
        EXCHANGE_KIND kind = EXCHANGE_READ;
        uint64_t lastTicket = 0;
        // The window's seconds at the first tick that found its last query gone.
        std::optional<int64_t> goneAt;
        // The waking seconds then, and at the first tick that found it answered: the pace of
        // its answer, which a sleep of the computer does not slow.
        std::optional<int64_t> goneAwakeAt;
        std::optional<int64_t> answeredAwakeAt;
        // The window's seconds at the tick that found its limit passed while Program Device's
        // outcome still waits for the read-back's owed answer: owed from then.
        std::optional<int64_t> owedFrom;
        std::optional<SProgramReadBack> program;
        // The Wi-Fi job that waits on the answer to who answers.
        std::optional<WiFiScope::WIFI_CFG_TYPE> wifiJob;
    };
    // The life of an answer the device owes, told once. An exchange (SDeviceRead) sends its
    // queries, and the handle opens a read for them (CAisSentenceHandle::startRead): each answer
    // is matched to the earliest read that asked for it, once its query went, in the order the
    // queries went. Every version query has its exchange: the probe after Connect is one too,
    // asked again only while its last query went to a device not heard before it
    // (probeMayBeUnheard), which may not have heard it; every reply to its queries is its own,
    // and none to such a query is owed. Such a reply could be taken for the next exchange's:
    // none starts until it came, or none came for OwedAnswerSeconds (versionHeardAt), and it is
    // forgotten.
    // 1. Awaited: until answerLimit(), counted from the tick that found its last query gone
    //    (goneAt). Program Device's read-back waits OwedAnswerSeconds more while its system data
    //    is owed (owedFrom), and says so beside Connect: its outcome is the device's answer.
    // 2. Owed: ended at its limit (endExchange), its read stays with the handle, ended at its
    //    limit. From owedSince, for OwedAnswerSeconds, no other exchange starts
    //    (canStartExchange), and an answer that comes is still its own: the handle notes it in
    //    its `late` (SLateAnswers), which settleOwedAnswers() takes each tick: the values it
    //    brought are shown (lateAnswerTaken), and the pace of its kind (owedKind) is taught the
    //    time from owedGoneAwakeAt.
    // 3. Given up: then settleOwedAnswers() gives it up (giveUpOwedAnswers). From a device heard
    //    after its query, its version reply and system data may still come: the handle counts
    //    them as stray (strayVersionReplies, strayTexts, added to any given up before) and
    //    matches the next that come to no exchange; a text already coming is awaited to its end
    //    (textForGivenUp). Either text is noted in `late` all the same.
    //    Meanwhile nothing is read again by itself (awaitsGivenUpAnswers), detection's read
    //    included, and detection is not given up.
    // 4. Lost: at givenUpLostAwakeAt, the kind's limit plus LongestAnswerLimitSeconds of waking
    //    time from its query, forgetGivenUpAnswers(): the next answers are the next exchanges'.
    // What the window holds of the device it shows; a new device starts a new one.
    struct SShownDevice
    {
        // The device generation whose values the window holds.
        uint32_t generation = 0;
        std::optional<SDeviceRead> read;
        // When the device is read again, its last read not being trusted; none: not due.
        // Written by dueReadAgain() alone.
        Portal::Time::ClockStamp readAgainFrom;
        // A read's text was doubted and the device read again for it; cleared by a read whose
        // text is not doubted, on time or late.
        bool doubtReadAgain = false;
        // The device was read again for a text no read awaited; cleared by the reads the user
        // asks for (Diagnostics Refresh, Program Device's read-back).
        bool unaskedReadAgain = false;
        // When the last exchange that still awaits answers ended.
        Portal::Time::ClockStamp owedSince;
        // How long each kind of its answers takes; one past the limit is said beside Connect.
        CReplyPace pace;
        bool slowLogged = false;
        // An answer to a read that ended came, and what it brought is not shown yet.
        bool lateAnswerTaken = false;
        // The exchange that ended at its limit and is still owed its answer: its kind, and the
        // waking seconds at which its last query was found gone.
        CReplyPace::REPLY_KIND owedKind = CReplyPace::REPLY_SYSTEM_DATA;
        std::optional<int64_t> owedGoneAwakeAt;
        // The waking seconds from which the answers last given up on no longer come: the device
        // dropped them, and the next answers of their kinds are the next exchanges' own.
        std::optional<int64_t> givenUpLostAwakeAt;
        // The Configuration page has been filled for this device: until then it holds what it
        // showed of the one before, and the user's changes to it.
        bool pageFilled = false;
        // The window has asked the device, or the one being detected, for its read.
        bool asked = false;
        // The count of the device's own output lines as the last probe went, and whether none
        // had come since the probe before: a device not heard may not have heard the probe.
        uint32_t probeOwnLines = 0;
        bool probeMayBeUnheard = false;
        Portal::Time::ClockStamp statusAskedAt;
        // When the last version reply came: the replies to probes the device may not have heard
        // come one after another, within OwedAnswerSeconds, or not at all.
        Portal::Time::ClockStamp versionHeardAt;
        // When the window last saw the count of status replies change.
        Portal::Time::ClockStamp statusHeardAt;
        uint32_t statusReplies = 0;
        // The codec clock's last second at which the program held the device's output for a
        // Wi-Fi job.
        Portal::Time::ClockStamp outputHeldSecond;
        // The power question is open: nothing goes to the Wi-Fi module until it is answered.
        bool powerAnswerAwaited = false;
    };
    // Sends the query set as one read that is to confirm the values (CSensorConfig::VALUE bits),
    // or the status query alone; false when a sentence could not be queued. A read replaces a
    // status exchange under way.
    [[nodiscard]] bool startExchange(EXCHANGE_KIND kind, uint32_t values, const std::optional<SProgramReadBack>& program);
    [[nodiscard]] bool startDeviceRead(uint32_t values, const std::optional<SProgramReadBack>& program)
    {
        return startExchange(EXCHANGE_READ, values, program);
    }
    // How the exchange under way ended; none while it is still awaited.
    [[nodiscard]] std::optional<EXCHANGE_END> exchangeOutcome();
    // How long the exchange waits for its answer once its last query has gone: past the pace
    // its kind of answer has shown.
    [[nodiscard]] int64_t answerLimit(const SDeviceRead& read) const;
    // That limit as the kind's pace alone has set it.
    [[nodiscard]] int64_t paceLimit(CReplyPace::REPLY_KIND kind) const;
    [[nodiscard]] static CReplyPace::REPLY_KIND replyKind(EXCHANGE_KIND kind);
    // A read-back answered by a system data that shows a setting not taken: until its limit,
    // another system data may yet come, the device's own after one sent again unasked (as by a
    // relay), and the latest is judged.
    [[nodiscard]] bool mayYetBeAnswered(const SDeviceRead& read) const;
    // The values (VALUE bits) of the system data that a text shows not as Program Device wrote
    // them; the page as it was before shows those the series changes.
    [[nodiscard]] static uint32_t untakenTextValues(const SProgramReadBack& program, const CSensorConfig& text);
    // The exchange is over: its Program Device series, if it had one, for the outcome. What it
    // still awaits stays owed to it for OwedAnswerSeconds.
    [[nodiscard]] std::optional<SProgramReadBack> endExchange(EXCHANGE_END end);
    // The one writer of the exchange under way: the one before it, which it replaces.
    std::optional<SDeviceRead> replaceExchange(std::optional<SDeviceRead> next);
    // The link is gone as the exchange under way asked: no answer can come.
    void dropExchange();
    // The handler's read under way ends; what it still awaits is owed from the seconds given,
    // now without.
    void endReadUnderWay(bool atLimit, const Portal::Time::ClockStamp& owedFrom = std::nullopt);
    // A probe's replies that may not come are no longer awaited once none came for a while.
    void forgetUnsureVersionRepliesIfDue();
    // Program Device waits past the read-back's limit for its owed answer: said beside Connect.
    [[nodiscard]] bool isAwaitingOwedReadBack() const { return m_session.read && m_session.read->owedFrom; }
    // No exchange is under way, none that ended is still owed its answer, and the device is
    // not perhaps in its module's mode: what the window asks by itself goes to a device that
    // reads it.
    [[nodiscard]] bool canStartExchange() const;
    // And no answer given up on may still come: its answer would be taken for that one. Every
    // read the window starts by itself asks this.
    [[nodiscard]] bool canReadByItself() const;
    // Answers owed to exchanges that ended: late ones say the device is slow, and bring what
    // a read awaited; past OwedAnswerSeconds they are no longer awaited.
    void settleOwedAnswers();
    // A read that was not answered is made again, once its answer is no longer awaited, until
    // the device answers one.
    void readAgainIfDue();
    enum READ_AGAIN : int
    {
        READ_AGAIN_NOT = 0,            // the device's answer came: nothing to read again
        READ_AGAIN_AFTER_OWED = 1,     // once the unanswered read's answer is no longer awaited
        READ_AGAIN_AT_ONCE = 2,        // the record may hold older values: at the next free tick
    };
    void dueReadAgain(READ_AGAIN when);
    // Program Device's series and its read-back are under way.
    [[nodiscard]] bool isProgramming() const { return m_session.read && m_session.read->program; }
    // The title of the boxes of the write under way: a Wi-Fi job's that asks who answers, or
    // Program Device's.
    [[nodiscard]] QString writeTitle() const;
    // The write, or its question who answers, that was under way when the device ended.
    void reportProgramCutOff(const QString& title, const QString& text);
    void reportProgramLinkLost();
    // The device ended: what the window held of it goes, the read under way with it. True
    // when that read was Program Device's.
    [[nodiscard]] bool forgetShownDevice();
    // Program Device's outcome, once its read-back is over. A setting is said not taken only
    // from a system-data text that is certainly the read-back's own; from any other, it is not
    // confirmed, shows as not available and the device is read again; so is a value changed
    // that a text shows when it says key for key what an earlier one said (textRepeated). What
    // the outcome says, before the page shows the answer.
    [[nodiscard]] QString judgeProgramReadBack(const SProgramReadBack& readBack, EXCHANGE_END end, bool textCertain,
                                               bool textRepeated, MSG_BOX_S* kind);
    // What the read-back's text in hand says of the values written: refused, or not confirmed;
    // the doubted ones are neither until the device is read again.
    struct SReadBackVerdict
    {
        uint32_t doubted = 0;
        std::vector<DeviceProgram::SSetting> untaken;
        std::vector<DeviceProgram::SSetting> unconfirmed;
    };
    [[nodiscard]] SReadBackVerdict readBackVerdict(const SProgramReadBack& readBack, bool textCertain,
                                                   bool textRepeated) const;
    // The verdict's settings refused, then those not confirmed; none when it has neither.
    [[nodiscard]] QStringList verdictLines(MACHINE_TYPE model, const SReadBackVerdict& verdict) const;
    // What the read-back's answer had shown when the job is cut off before its outcome, its text
    // judged as not certainly its own: empty before its text came.
    [[nodiscard]] QString readBackSoFar() const;
    // Refused, with a box, while a read or Program Device awaits the device's answer, or an
    // exchange that ended is still owed its answer: the answers coming would count for this one.
    [[nodiscard]] bool refusedWhileAnswering(const QString& title);
    // After the user's yes: the device is asked who it is, and nothing is written before it
    // answers as the device that was read.
    void startProgramCheck(const SProgramReadBack& readBack);
    // A job's question who answers, once it is over: Program Device's series or the Wi-Fi job
    // to the same device, else nothing, said.
    void endIdentityCheckIfDone();
    // The series of the page as it was when the user pressed the button, then its read-back.
    void sendProgramSeries(const SProgramReadBack& readBack);
    // What a device session's first fill dropped of the user's changes, on either form.
    struct SDroppedEdits
    {
        EDITS_DROPPED configuration = EDITS_NONE;
        bool wifiForm = false;
    };
    // The Configuration page from what the window holds of the device. Its first fill for a
    // device session drops what the user changed in the one before, on it and on the Wi-Fi form.
    [[nodiscard]] SDroppedEdits showConfigurationPage();
    // The boxes that say the user's changes went with the session they were for, and the text.
    void sayChangesDropped(const SDroppedEdits& dropped);
    [[nodiscard]] const QString& droppedEditsText(EDITS_DROPPED dropped) const;
    // Another device session began: what the window held of the last one goes, and the user
    // is told what that cut off.
    void takeNewSession();
    // The refusal names these settings: the Advanced section opens when it hides one of them.
    void showRefusedSettings(const std::vector<DeviceProgram::SSetting>& settings);

    Ui::AisConfiguration* m_ui;
    CAisConfigurationView* m_view = nullptr;
    QTranslator* m_translator = nullptr;
    QTranslator* m_copyRightTranslator = nullptr;
    CEnvironmentSetup m_envSetup;
    CCommSpacesManage* m_commSpaces = nullptr;
    CTargetExchangeSet* m_otherVessels = nullptr;
    std::shared_ptr<const CPortLister> m_portLister;
    QButtonGroup* m_mainMenuGroup = nullptr;
    QButtonGroup* m_homeMenuGroup = nullptr;
    QTimer* m_refreshTimer = nullptr;
    CSecondsSource m_seconds;
    CTickGap m_tickGap;
    // When the last probe for a device went out.
    Portal::Time::ClockStamp m_probedAt;
    CDetectionWatch m_detectionWatch;
    // Why the link ended, said once the window has gone back.
    QString m_linkEndNote;
    SShownDevice m_session;
    CWiFiAPExchangeSet m_apExchangeSet;
    std::unique_ptr<CScanNameSpans> m_scanNameSpans;
    // About dialog: made once by initForm, a Qt child of the window.
    CAboutForm* m_aboutForm = nullptr;
    // The free area of the screen the window was fitted to; its dialogs keep inside it too.
    QRect m_screenArea;
    // Serial data page, connection and window actions, drag and quick menus
    void configureActionConnections();
    QByteArray m_serialLogBuffer;
    CLogLineCutter m_logLineCutter;
    // Shows the cut text in the serial view a step at a time.
    CLogViewFeeder m_logViewFeeder{[this](const QString& text) { showSerialText(text); }};
    void showSerialText(const QString& text);
    CMsgBoxQueue m_boxes{this};
    // Says, in a box and in the log, why the serial log did not reach the file.
    void reportLogNotSaved(const QString& name, const QString& reason);
    bool m_dragEnabled = false;
    bool m_dragging = false;
    QPoint m_dragOffset;

    // Wi-Fi jobs and page actions
    void initWiFiJobs();
    void connectWiFiActions();
    // False, and nothing started, once the device is no longer shown: the job would run on the
    // next device; or while the link is not free for it, said in a box. A job that writes asks
    // first who answers; from then on the job holds the link and shows its panel.
    [[nodiscard]] bool postWiFiJob(WiFiScope::WIFI_CFG_TYPE type);
    // The job runs from the next tick, the device's identity checked if it writes.
    void startWiFiJob(WiFiScope::WIFI_CFG_TYPE type);
    // A Wi-Fi job whose identity question was not answered by the device shown: the page's
    // switch and mode show the module again.
    void dropCheckedWiFiJob(WiFiScope::WIFI_CFG_TYPE type);
    // The Wi-Fi job that asks who answers goes no further: nothing was sent for it.
    void dropWiFiCheck();
    // Why a Wi-Fi job may not take the device's link now: another job holds it, or the NMEA
    // dialogue, whose series, read or status query its switch would cut half way. None when it may.
    [[nodiscard]] const QString* wifiJobRefusal() const;
    // False, with a box that says why, while a Wi-Fi job may not take the link: asked before
    // an action's own questions.
    [[nodiscard]] bool askLinkForWiFiJob();
    // The Wi-Fi page opened: the module read again after a first read that gave up, else the
    // client's scan when due.
    void openWiFiPage();
    // The Wi-Fi page's first opening scans once per connection, in client mode.
    void startWiFiAutoScan();
    // A question before a Wi-Fi job: the job is posted when the answer is not No, for the device
    // asked about, while the link is free for it; else declined, if given, puts the page back.
    void askBeforeWiFiJob(const SMsgBox& question, WiFiScope::WIFI_CFG_TYPE type,
                          const std::function<void()>& declined);
    // The No/Yes question of a switch or mode change.
    void confirmWiFiChange(const QString& text, const std::function<void()>& declined);
    // The join prompt for the network of the request: a passphrase the module does not take is
    // said in the prompt, which keeps it. Once one is taken, it goes into the join request with
    // that network, and taken is called; not when cancelled.
    void askWiFiPassword(const WiFiScope::SJoinRequest& request, const std::function<void()>& taken);
    // A scanned network is offered for a join only with a name and a security to send; false,
    // said in a box, for one without (a hidden network).
    [[nodiscard]] bool offersJoin(const WiFiScope::SJoinRequest& request);
    std::unique_ptr<CWindowWiFiHost> m_wifiHost;
    std::unique_ptr<CWiFiJobEngine> m_wifiEngine;
    // What ends the engine's hold of a device left in its module's mode, when last looked at: the
    // count of its own output lines, and of answers to a leave.
    uint32_t m_ownOutputSeen = 0;
    uint32_t m_exitAnswersSeen = 0;
    // When the device's own output was last heard, on this link or an earlier one.
    std::time_t m_ownOutputAt = 0;
    // The port last connected: a hold is of the device on it.
    QString m_linkPort;
    // Why nothing may go to the device now, while it may be in its module's mode by no job's
    // hold; none when it is not.
    [[nodiscard]] const QString* moduleModeRefusal() const;
    // The Wi-Fi jobs hold the device, or show their panel.
    [[nodiscard]] bool isWiFiBusy() const;
    // The bound a close named for the device's answer to the leave has passed; never decided on
    // the first tick after a suspend.
    [[nodiscard]] bool closeBoundPassed() const;
    // A close asked while they did: the window's seconds then.
    std::optional<int64_t> m_closeAskedAt;
    // What the module had taken of the setting job the close stopped; empty for none.
    QString m_closeTaken;
    // Closed at that limit, the device not back: the box that says so, raised and then read.
    enum LEAVE_WARNING : int
    {
        LEAVE_WARNING_NONE = 0,
        LEAVE_WARNING_RAISED = 1,
        LEAVE_WARNING_READ = 2,
    };
    LEAVE_WARNING m_leaveWarning = LEAVE_WARNING_NONE;
    // Closes the window asked to close, once the device is back or the leave's limit passed.
    void closeWhenDue();
};
