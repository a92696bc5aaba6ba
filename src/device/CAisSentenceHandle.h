#pragma once

#include "codec/CSensorSentenceHandle.h"
#include "device/CDiagnostics.h"
#include "device/CSensorConfig.h"
#include "device/DeviceTypes.h"
#include "device/DeviceVersion.h"
#include "model/units/SPointG2dD.h"

#include <atomic>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>

// The device link's sentence handler: takes the device's own answers (configuration and
// equipment property replies, the version sentence, the system-data text) before the codec,
// detects the model, steers the detection state, counts the AIS sentences per channel and
// notices the Wi-Fi module's answers.
//
// The receive operations run in the communication thread. The detection state, the model and
// the model number are atomic; one mutex guards the current record, the version record, the
// diagnostics and the host position, and no other lock is taken while it is held. The GUI
// thread reads copies through the getters; the shown record is the GUI thread's alone.
// The read under way is guarded with the current record, so that a record and whether the
// read was answered are always judged together.
class CAisSentenceHandle : public CSensorSentenceHandle
{
    Q_OBJECT

public:
    explicit CAisSentenceHandle(QObject* parent = nullptr);

    bool sensorSentenceProc(SENSOR_SENTENCE_PACKAGE& package) override;
    // Runs after the codec lock is released: entry 0 is read through its copy function.
    void sensorAisListener(char* text, int listener, char channel) override;
    // A line of the system data may be too long for a sentence: its values are judged all the
    // same, so that one the device sent too long is refused rather than lost unremarked.
    void sensorLongLine(const std::string& line) override;

    // Fields that the sentence lacks stay 0; numbers outside their width are logged and read as 0.
    static AIVER_S parseAIVER(const char* sentence);
    // The device's answers to the program's own queries, by the sentence's address: its
    // configuration items, status and equipment properties, and its version.
    static bool isConfigReply(const char* line);
    static bool isVersionReply(const char* line);
    static bool isQueryReply(const char* line) { return isConfigReply(line) || isVersionReply(line); }

    void setDevDetectState(COMM_VELK_DEV_STATE state) { m_devDetectState = state; }
    COMM_VELK_DEV_STATE getDevDetectState() const { return m_devDetectState; }
    // A system-data end that no query of the window asked for reads nothing: the model is known
    // and its read still to be asked.
    void dropUnaskedDumpEnd()
    {
        COMM_VELK_DEV_STATE ended = DEV_STATE_SYSTEM_DATA_END;
        m_devDetectState.compare_exchange_strong(ended, DEV_STATE_MODEL_KNOWN);
    }
    MACHINE_TYPE getMachineType() const { return m_machineType; }
    // Whether a version sentence came since the last reset, readable or not.
    bool hasVersionReply() const { return m_versionReplied; }
    // The model text of a readable version sentence that names a model the program does not
    // know; empty otherwise.
    std::string unknownModel() const;
    // Counts each device that ends: a reset, a version sentence that names another device than
    // the one adopted, or a system data that names another serial number than the session's
    // first. Whatever was read or shown before it is not this device's.
    uint32_t deviceGeneration() const { return m_deviceGeneration; }
    // Whether the device that last ended had answered the version query of the read whose
    // system data then named another unit: whatever went before that query reached it.
    bool endedAfterItsVersionReply() const { return m_endedAfterItsVersionReply; }
    // How many system-data texts have ended since the start.
    uint32_t dumpEnds() const;
    // How many lines of the device's own output came since the last reset, and the PC clock's time
    // of the last (0 before any): its sentences and its "[WIFI]" lines, never a module's echo
    // of the program's own line.
    uint32_t ownOutputLines() const { return m_ownOutputLines; }
    std::time_t ownOutputAt() const { return m_ownOutputAt; }
    // How many lines of a Wi-Fi module's echo came since the last reset.
    uint32_t moduleEchoLines() const { return m_moduleEchoLines; }
    // What a read of the device awaits.
    struct SReadAsk
    {
        // The values it is to confirm (CSensorConfig::VALUE bits): not available until its
        // own answer brings them.
        uint32_t values = 0;
        // The values (VALUE bits) whose replies it awaits, in whatever order they come.
        uint32_t replies = 0;
        // The system-data text: the first that begins once its last query has gone.
        bool text = false;
        bool status = false; // a sound status reply
        // The ticket of its version query, whose reply is matched to it in turn; 0 for none.
        uint64_t versionTicket = 0;
        // Its answer is the version reply alone.
        bool version = false;
        // Its version query went to a device not heard since the query before it: it may be lost.
        bool versionMayBeUnheard = false;
    };
    // A read of the device starts: its queries are the link's packages of the tickets first to
    // last. The values it is to confirm are marked refused in the current record at once,
    // without a log line, and again as its first query has gone, so that only the read's own
    // answers confirm them: a reply or a system-data text that came before is not its answer.
    // A read still under way ends first, as endRead() ends it.
    //
    // The device answers in the order it was asked: each answer is matched to the earliest read
    // whose query of that kind has gone and that still awaits one, so that a read never takes
    // the answer owed to one before it.
    void startRead(const SReadAsk& ask, uint64_t firstTicket, uint64_t lastTicket);
    // The read under way, whose answer is the version reply alone, asks again: the query of the
    // ticket goes too, and every reply to either is its own. One that went to a device not
    // heard since the one before may be lost: not coming, it is nobody's answer owed.
    void askVersionAgain(uint64_t ticket, bool mayBeUnheard);
    // Whether the read under way has had every answer it awaits.
    [[nodiscard]] bool isReadAnswered() const;
    // Whether it has had its system-data text, whatever replies it still awaits.
    [[nodiscard]] bool isReadTextAnswered() const;
    // Whether its text has begun and not yet ended: the device is answering it.
    [[nodiscard]] bool isReadTextComing() const;
    // Whether that text is certainly its answer: it began once the reply to its version query,
    // sent just before, had come, and no other text began once its last query had gone. A text
    // the device sends again unasked (a relay's replay) is neither.
    [[nodiscard]] bool isReadTextCertain() const;
    // Whether another text began once its last query had gone: the record may hold that one, a
    // relay's replay of what the device held before, in place of the read's own answer.
    [[nodiscard]] bool isReadTextDoubted() const;
    // Whether that text says, key for key, what one that ended before said: the device's, or a
    // relay's replay of one from before, that shows what the device held then.
    [[nodiscard]] bool isReadTextRepeated() const;
    // The read under way ends. What it still awaits stays owed to it, and is matched to it when
    // it comes, until given up; ended at its time limit, an answer that comes so is late.
    void endRead(bool atLimit = false);
    // What the reads that ended still await is taken as never coming. The device answers in
    // the order it is asked: from a device heard after their queries went, the version replies
    // and system-data texts they are owed may yet come, are no later read's, and are matched to
    // none, after those of the reads given up before; such a text counts as a late answer, and
    // so does the end of one already coming. A device that said nothing since may not have heard
    // them, nor one not heard before a version query went that one. True when one of them was
    // heard so.
    bool giveUpOwedAnswers();
    // The answers last given up on that have not come are lost for good: the next that come are
    // the next reads', so that one dropped by the device is not taken from a read much later.
    void forgetGivenUpAnswers();
    // Some answer given up on may still come, and is then matched to none.
    [[nodiscard]] bool awaitsGivenUpAnswers() const;
    // A read that ended is still owed its answer: its system-data text, or the version reply
    // that is its whole answer. Its other replies may still come too, but need not be waited
    // for: a device that has sent its text has taken every query before it. A status reply
    // comes again with the next status query.
    [[nodiscard]] bool owesAnswer() const;
    // Whether a read that ended still awaits anything.
    [[nodiscard]] bool owesAnything() const;
    // A read that ended asked the version of a device that may not have heard it, and its
    // reply has not come: a reply to a query asked now could be taken for that one.
    [[nodiscard]] bool awaitsUnsureVersionReply() const;
    // Those replies are not coming: the queries went to a device that was off or elsewhere.
    void forgetUnsureVersionReplies();
    // Answers that came to reads ended at their time limit, since the last call.
    struct SLateAnswers
    {
        bool came = false; // to a read's query set
        bool text = false; // a whole system-data text among them
        bool version = false; // the version reply that was a read's whole answer
        // A text no read awaited began: the record may hold it, and no late answer before it
        // is shown.
        bool unasked = false;
    };
    [[nodiscard]] SLateAnswers takeLateAnswers();
    // The values (VALUE bits) of the current record are not taken as read until the device
    // brings them again: its last answer to them was not certainly the one asked for.
    void doubtValues(uint32_t values);
    // The highest ticket of the link's packages that has left its queue, told before each
    // batch of received lines: those lines came after it. Communication thread.
    void noteTxTicketDone(uint64_t ticket);
    // The configuration item to query for the model: 108, 600, or 0 while it is unknown.
    int getModelNumber() const { return m_modelNumber; }

    CSensorConfig getCurrentConfig() const;
    // The record that the main window shows and edits: GUI thread only.
    CSensorConfig& getShownConfig() { return m_shownConfig; }
    // The current record's status slots and their count of replies into the shown record,
    // whatever read is under way: a status reply is shown as it comes. GUI thread.
    void takeStatusReply();
    // The status slots of both records back to not reported, unless a reply came meanwhile that
    // the shown record has not taken: a status no longer current. GUI thread.
    void forgetStatus();
    AIVER_S getVersionInfo() const;
    CDiagnostics getDiagnostics() const;
    Unit::SPointG2dD getHostPosition() const;

    // Detection state 0; both records, the version record and its reply flag and the model
    // cleared, and a new session started.
    void initConfigInfo();
    void initDiagnoseInfo();
    bool isChangedConfigDisp() const;
    // The current record into the shown one, when they differ in anything. Whether what the
    // page shows differs, judged in the same snapshot: a field the page still showed from
    // before would pass for the user's choice.
    bool refreshConfigInfo();
    // Detection state 5 from 2, or 5 kept; a state that another device's version set meanwhile
    // stays.
    void markConfigShown();
    bool isHostPosFixed() const;
    // The GPS fix from the host position, which only the own position reports set; how old
    // the last of them is, the diagnostics keep.
    void updateDiagnosticsData();
    // The device reports no system fault that the program reads.
    bool checkSystemStatus() const { return false; }

signals:
    // For every line that is neither a configuration reply nor a version sentence: 1 when it
    // leaves the device in Wi-Fi configuration mode, else 0.
    void signalWiFiCfgModeEnable(int mode);
    // Nothing learned of a device is kept: on a reset, and in the communication thread when a
    // version reply or a system data names another device. Emitted with no lock held; the receivers reset the
    // other records of the session (GPS record, targets) before the next line is taken.
    void signalSessionStarted();
    // A version reply with a right checksum was taken, in the communication thread.
    void signalVersionReply();

private:
    bool takeConfigReply(const char* sentence);
    bool takeVersion(const char* sentence);
    void takeOtherLine(const char* line);
    // The line as system data; the detection state moves on at its end. True when the read
    // under way awaited its system-data text as the line came, or the line came under a label
    // inside a text under way: the line is the device's, whatever words it holds.
    bool takeDumpLine(const char* line);
    void adoptModel(const char* modelText);
    // What was learned of the device goes, the read under way with it; then the signal.
    // Whether the device that ends had answered its read's version query, for the window.
    void startSession(bool endedAfterItsVersionReply);

    // A read, by the link's tickets of its queries, and what of its answer has come.
    struct SRead
    {
        SReadAsk ask;
        uint64_t firstTicket = 0;
        uint64_t lastTicket = 0;
        bool opened = false;          // its first query has gone
        bool ended = false;           // no longer under way: what it lacks is owed
        bool endedAtLimit = false;
        uint32_t replies = 0;         // the reply values (VALUE bits) that came for it
        bool statusAnswered = false;  // a sound status reply came for it
        uint32_t versionsAsked = 0;   // its version queries
        uint32_t versionsMayBeLost = 0; // of them, those that went to a device not heard before
        uint32_t versionReplies = 0;  // the replies to them that came
        bool textBegun = false;       // a system-data text began for it once its last query had gone
        bool textAnswered = false;    // and ended
        bool textBeforeVersion = false; // that text began before its version reply had come
        bool textDoubted = false;       // another text began once its last query had gone
        bool textRepeated = false;      // its text said key for key what one before said
        bool heard = false;             // a line came from the device once its first query had gone

        [[nodiscard]] bool answered() const;
        // Answered, and its version reply come too: nothing more is matched to it.
        [[nodiscard]] bool complete() const;
        [[nodiscard]] bool owesAnswer() const;
        // The version replies still owed to it from a device that heard their queries.
        [[nodiscard]] uint32_t versionsOwed() const;
    };
    // What the device told of itself in this session.
    struct SLearned
    {
        CSensorConfig config;
        CDiagnostics diagnostics;
        Unit::SPointG2dD hostPos;
        // In the order their queries were sent; the last one is under way unless ended.
        std::deque<SRead> reads;
        // The read whose system-data text is coming, by its last ticket.
        std::optional<uint64_t> textFor;
        // That read was given up on while its text was coming: the text's end is a late answer.
        bool textForGivenUp = false;
        SLateAnswers late;
        // Version replies and system-data texts still to come for the reads given up on, until
        // they are taken as lost: the next that come are theirs, matched to none. The life of an
        // owed answer, from its read to its loss, is told once beside the window's SShownDevice.
        uint32_t strayVersionReplies = 0;
        uint32_t strayTexts = 0;
        // The serial number the session's first read's answer named: the unit answering. A
        // diagnostics refresh, which clears the record's, keeps it.
        std::string unitSerial;
    };

    // Under the lock: the read under way, if any.
    SRead* readUnderWay();
    const SRead* readUnderWay() const;
    // Under the lock: the reads whose first query has gone are opened, their values marked
    // again; all whose first has gone have heard the device, a line having come.
    void openReadsIfDue();
    // Under the lock: an answer came for the read; once it is complete and ended, it leaves.
    void noteAnswered(SRead& read);
    void dropCompleteReads();
    // Under the lock: the reply values a line brought, matched to the reads that await them.
    void matchReplies(uint32_t values);
    void matchStatusReply();
    void matchVersionReply();
    // Under the lock: a system-data text begins; whose answer it is.
    void matchTextBegin();
    // Under the lock: the text under way ended; whether it was one that ended before.
    bool takeTextEnd();
    // Under the lock: the serial number the text just named is the session's unit's, the first
    // a read's answer of the session named; false when a read's answer names another unit.
    [[nodiscard]] bool isSessionUnitText();
    // Under the lock: the line taken into the current record; the values (VALUE bits) it
    // brought.
    template <typename Take>
    uint32_t takeInto(Take take);

    mutable std::mutex m_mutex;
    SLearned m_learned;             // guarded
    // The texts that ended before, as digests, the latest last: kept across sessions, as a relay
    // on the link may send one from before Connect, and a text names its unit's serial number.
    std::deque<size_t> m_endedTexts; // guarded
    CSensorConfig m_shownConfig;    // GUI thread
    AIVER_S m_version{};            // guarded
    std::atomic<MACHINE_TYPE> m_machineType{MACHINE_UNKNOWN};
    std::atomic<int> m_modelNumber{0};
    std::atomic<COMM_VELK_DEV_STATE> m_devDetectState{DEV_STATE_INITIAL};
    std::atomic<bool> m_versionReplied{false};
    std::atomic<uint32_t> m_ownOutputLines{0};
    std::atomic<std::time_t> m_ownOutputAt{0};
    std::atomic<uint32_t> m_moduleEchoLines{0};
    uint32_t m_dumpEnds = 0;        // guarded
    uint64_t m_txTicketDone = 0;    // guarded
    std::atomic<uint32_t> m_deviceGeneration{0};
    std::atomic<bool> m_endedAfterItsVersionReply{false};
    // Unknown model texts already logged; communication thread only.
    std::set<std::string> m_unknownModels;
};
