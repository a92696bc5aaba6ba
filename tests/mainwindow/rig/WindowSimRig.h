#pragma once

#include "device/DeviceTypes.h"

#include "SimProcess.h"
#include "TestEnv.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class AisConfiguration;
}
class AisConfiguration;
class CAisSentenceHandle;
class CDeviceComm;

// The program's window on the simulated transponder: the simulator's pseudo-terminal listed
// through the extra-ports variable, the port picked and Connect pressed as a user would. The
// window's own ticks are stopped; the test ticks with the window's seconds set, so pacing is
// seen without waiting real seconds.
class WindowSimRig
{
public:
    static constexpr int WaitMs = 10000;
    static constexpr int64_t Start = 100000;

    WindowSimRig() = default;
    ~WindowSimRig();
    WindowSimRig(const WindowSimRig&) = delete;
    WindowSimRig& operator=(const WindowSimRig&) = delete;

    // Simulator and window shown, the ticks stopped and the seconds at Start.
    bool start(int model, const QStringList& simArguments = {});
    // Opens the port list and picks the simulator's port.
    bool selectSimPort();
    // Picks the port, presses Connect and waits until the link is saved.
    bool connectSim(int model, const QStringList& simArguments = {});
    // The simulator, whose link is lost, replaced by another started with the arguments; its
    // port picked and Connect pressed as for the first.
    bool replaceSim(int model, const QStringList& simArguments = {});
    // Probe, model, query set and its end, each at the earliest second the loop allows: at its
    // limit when a reply could not be read. Each step once the handle took what it waits for.
    bool detect(int64_t* now);
    // True once the model is known and the probe has its own reply, so that the next tick may
    // start the read: a version reply sent before the probe went (held across a Connect, as by a
    // relay) makes the model known while the probe still awaits its reply. False after WaitMs.
    [[nodiscard]] bool awaitProbeAnswered();
    // The replies that follow the system data are the read's answer too: true once the handle
    // took them all, however late the communication thread gets to them; false after WaitMs
    // (a reply that cannot be read never completes it).
    [[nodiscard]] bool readAnswerTaken();
    // The window awake until the second given: a step longer than a tick gap is ticked a
    // second before too, as the window's timer would, so that the tick at the second decides
    // its limits.
    void tickAt(int64_t seconds);
    // The computer suspended until the second given, and the first tick on waking.
    void wakeAt(int64_t seconds);
    // An event loop ran inside a tick since the window was made.
    [[nodiscard]] bool loopRanInTick() const { return m_loopRanInTick; }
    // Every box, question and prompt the window raised is closed and its answer acted on, however
    // long its answerer takes; false when one is still open after WaitMs.
    [[nodiscard]] bool boxesAnswered();
    // Window, simulator and working folder, in that order; false when the simulator did not
    // end cleanly.
    bool stop();

    // The lines the simulator received, from the first that starts with the given text on; read,
    // as the count below, once it has received every byte the link wrote.
    QList<QByteArray> received(const QByteArray& from);
    int receivedCount(const QByteArray& part);
    // A mark in the simulator's log, read before the action whose lines are looked for: every
    // line the link wrote before it is behind it.
    [[nodiscard]] int sentMark();
    // The lines the simulator received since the mark, without their line ends, from the first
    // that starts with the given text on; read once it has received every byte the link wrote.
    QByteArrayList sentSince(int mark, const QByteArray& from = {});
    // The lines among them that start with the text.
    static QByteArrayList startingWith(const QByteArrayList& lines, const QByteArray& start);
    // The version replies the handle took since the window was made: the device's answer to who
    // it is, taken by the program, not only sent by the simulator.
    [[nodiscard]] int versionRepliesTaken() const { return m_versionReplies; }
    // The bytes the link took from the device since the window was made, as its receive log
    // passes them on, a line end or not.
    [[nodiscard]] int bytesTaken() const { return m_bytesTaken; }
    // The last line the program queued, on the link it has now, has left it, and every line
    // before it; false when it has not within WaitMs.
    [[nodiscard]] bool queuedGone();
    // The simulator has received every byte the link wrote, before it is given a command that
    // acts on what it receives next; false when it has not within WaitMs.
    [[nodiscard]] bool sentReached();

    AisConfiguration& window() { return *m_window; }
    Ui::AisConfiguration* ui() const { return m_ui; }
    TestEnv::SimProcess& sim() { return *m_sim; }
    CDeviceComm& device();
    CAisSentenceHandle& handle();
    COMM_VELK_DEV_STATE state();
    // Lets the window go first, as a user's quit would, leaving the simulator running.
    void closeWindow();
    // Picks the simulator's port, presses Connect and waits until the link is made; what the new
    // link writes is counted from here. A Connect pressed by hand is not: use this one.
    bool pressConnect();

private:
    // What the simulator logged is read once it has taken all the link wrote: a test fails
    // otherwise.
    void awaitSentTaken();
    // The simulator's process started and its terminal listed.
    bool startSim(int model, const QStringList& simArguments);

    std::unique_ptr<TestEnv::ScopedWorkDir> m_dir;
    std::unique_ptr<TestEnv::SimProcess> m_sim;
    std::unique_ptr<AisConfiguration> m_window;
    Ui::AisConfiguration* m_ui = nullptr;
    bool m_inTick = false;
    std::optional<int64_t> m_tickedAt;
    bool m_loopRanInTick = false;
    std::atomic<int> m_versionReplies{0};
    std::atomic<int> m_bytesTaken{0};
    // The link the simulator's received bytes are counted for, and how many it had received
    // before that link wrote its first.
    const void* m_link = nullptr;
    int m_bytesBeforeLink = 0;
};

// Answers every message box with the chosen button as a user would, from a timer while the box
// is open; a box without that button is closed without one, and a box whose text is listed in
// leaveOpen is left open, as by a user who walks away. Keeps the text and title of each box as
// it is shown.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer();
    void reset(QMessageBox::StandardButton answer = QMessageBox::Ok);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList leaveOpen;
    QStringList texts;
    QStringList titles;

private:
    QTimer m_timer;
};

// Answers the password prompts with the text given, typed and confirmed with Return, or cancels
// them, and keeps their labels. A prompt that refuses the text and stays open is cancelled once
// its refusal and the text it kept are noted.
class PromptAnswerer : public QObject
{
public:
    PromptAnswerer();

    QString text;
    bool cancel = false;
    QStringList labels;
    // Whether each prompt's field hid the text as it opened.
    QList<bool> hidden;
    // How each prompt's label drew its text.
    QList<Qt::TextFormat> labelFormats;
    QStringList refusals;
    QStringList kept;

private:
    QTimer m_timer;
};

// Answers the first message box as a user whose cable comes out while it is open: the
// simulator unplugged, the window left to see the loss, then the button clicked. The boxes
// after it are closed and their texts kept. Made while no other answerer runs.
class LinkLostAnswerer : public QObject
{
public:
    LinkLostAnswerer(WindowSimRig& rig, QMessageBox::StandardButton answer);

    bool answered = false;
    QStringList later;

private:
    QTimer m_timer;
};
