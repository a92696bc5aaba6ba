/*
 * Drives the configuration window against a simulator process the way a test uses it. start makes
 * a working folder, launches the simulator and lists its terminal through an environment variable.
 * It then builds and shows the window with the window's own refresh timer stopped, and
 * pressConnect picks the port and clicks Connect. Time is moved by hand: tickAt and wakeAt set the
 * window's seconds and call its refresh slot directly, so detect steps through the detection
 * states without real waiting. Before reading the simulator's log, the read-back helpers wait
 * until the bytes it logged match the link's transmit count, measured from a baseline kept per
 * link. The answerer classes poll the active modal widget every 20 ms.
 */
#include "WindowSimRig.h"

#include "comm/CServiceComm.h"
#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/boxes/CPasswordDialog.h"
#include "mainwindow/ports/ExtraPorts.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

WindowSimRig::~WindowSimRig()
{
    // A second stop finds no simulator and reports true, so an explicit stop before destruction
    // does no harm here.
    stop();
}

bool WindowSimRig::start(int model, const QStringList& simArguments)
{
    m_dir = std::make_unique<TestEnv::ScopedWorkDir>();
    m_sim = std::make_unique<TestEnv::SimProcess>();
    // A simulator that fails to launch leaves no window made and the counters below untouched.
    if (!startSim(model, simArguments))
        return false;
    // Made only after startSim has set the extra-ports variable to the simulator's path.
    m_window = std::make_unique<AisConfiguration>();
    m_loopRanInTick = false;
    m_versionReplies = 0;
    m_bytesTaken = 0;
    // A null link makes the first sentReached take a fresh baseline.
    m_link = nullptr;
    // Counted as the link takes them, in its thread.
    QObject::connect(&handle(), &CAisSentenceHandle::signalVersionReply, m_window.get(), [this] { ++m_versionReplies; },
                     Qt::DirectConnection);
    // In NMEA mode the sentence handle logs what came, in the module's mode the device layer.
    const auto countTaken = [this](void*, const QString& text) { m_bytesTaken += text.size(); };
    QObject::connect(&handle(), &CSensorSentenceHandle::signalRxLogMsg, m_window.get(), countTaken,
                     Qt::DirectConnection);
    QObject::connect(&device(), &CDeviceComm::signalRxLogMsg, m_window.get(), countTaken, Qt::DirectConnection);
    // The window must have started its refresh timer by itself, or start fails. It is stopped here
    // so that only tickAt and wakeAt call onTimerRefresh.
    m_ui = m_window->form();
    if (!m_window->refreshTimer()->isActive())
        return false;
    m_window->refreshTimer()->stop();
    // The clock starts at a known second before the window is shown.
    m_window->secondsSource().set(Start);
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get());
}

bool WindowSimRig::selectSimPort()
{
    WgComboBox& selector = m_window->view()->serialPortComboBox();
    selector.showPopup();
    selector.hidePopup();
    // findData gives -1 when the path is absent. setCurrentIndex(-1) then clears the choice and
    // the check below fails.
    const int row = selector.findData(m_sim->devicePath(), Qt::UserRole);
    selector.setCurrentIndex(row);
    return row >= 0 && selector.currentText() == m_sim->devicePath();
}

bool WindowSimRig::connectSim(int model, const QStringList& simArguments)
{
    // Short-circuits: Connect is not pressed when start failed.
    return start(model, simArguments) && pressConnect();
}

bool WindowSimRig::replaceSim(int model, const QStringList& simArguments)
{
    // The window is kept. startSim overwrites the extra-ports variable with the new path before
    // the port is picked again.
    return m_sim->stop() && startSim(model, simArguments) && pressConnect();
}

bool WindowSimRig::startSim(int model, const QStringList& simArguments)
{
    // The model goes first, e.g. model 3 with {"--x"} gives "--model 3 --x".
    if (!m_sim->start(QStringList{"--model", QString::number(model)} + simArguments))
        return false;
    qputenv(ExtraPortsVariable, m_sim->devicePath().toLocal8Bit());
    return true;
}

bool WindowSimRig::pressConnect()
{
    if (!selectSimPort())
        return false;
    QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
    // Waits up to WaitMs for the button to be enabled again. A button still unchecked afterwards
    // counts as a failed Connect.
    if (!QTest::qWaitFor([&] { return m_ui->btnCommConnt->isEnabled(); }, WaitMs) || !m_ui->btnCommConnt->isChecked())
        return false;
    // The window's ticks are the test's: the new link has written nothing yet.
    const COMM::CServiceComm* link = device().getLink();
    m_link = link;
    // Baseline = bytes the simulator logged minus bytes the link reports written. E.g. 500 logged
    // and 20 written gives 480; later 530 logged and 50 written gives 530 - 480 = 50 ≥ 50, so
    // sentReached holds.
    m_bytesBeforeLink = m_sim->loggedBytes("in").size() - (link ? int(link->txByteCount()) : 0);
    // Leaving the initial state shows that detection began on the new link.
    return state() != DEV_STATE_INITIAL;
}

bool WindowSimRig::awaitProbeAnswered()
{
    return QTest::qWaitFor(
        [&] {
            // A text no read asked for, under way as another device's version reply began the
            // session, may end first: the next tick drops its end and reads.
            const COMM_VELK_DEV_STATE known = state();
            // Both model states count, since the query set may already have ended by the time this
            // is polled.
            return (known == DEV_STATE_MODEL_KNOWN || known == DEV_STATE_SYSTEM_DATA_END)
                   && (!m_window->isExchangeUnderWay() || m_window->isReading() || handle().isReadAnswered());
        },
        WaitMs);
}

bool WindowSimRig::detect(int64_t* now)
{
    // Three ticks at now, now+5 and now+8. E.g. from Start the ticks fall at 100000, 100005 and
    // 100008, plus one more at 100008+ReadAnswerLimitSeconds when the configuration is not yet
    // shown.
    tickAt(*now);
    if (!awaitProbeAnswered())
        return false;
    *now += 5;
    tickAt(*now);
    if (!QTest::qWaitFor([&] { return state() == DEV_STATE_SYSTEM_DATA_END; }, WaitMs))
        return false;
    // Judged once the handle took the replies: one that cannot be read goes to the limit below.
    (void)readAnswerTaken();
    *now += 3;
    tickAt(*now);
    // A reply that could not be read leaves the read to its limit.
    if (state() != DEV_STATE_CONFIG_SHOWN) {
        *now += AisConfiguration::ReadAnswerLimitSeconds;
        tickAt(*now);
    }
    return state() == DEV_STATE_CONFIG_SHOWN;
}

bool WindowSimRig::readAnswerTaken()
{
    return QTest::qWaitFor([&] { return handle().isReadAnswered(); }, WaitMs);
}

void WindowSimRig::tickAt(int64_t seconds)
{
    // With no earlier tick, no extra wake is added. After a tick at t, asking for
    // t+TickGapSeconds+1 first wakes at t+TickGapSeconds, then at the second asked for.
    if (m_tickedAt && seconds - *m_tickedAt > CTickGap::TickGapSeconds)
        wakeAt(seconds - 1);
    wakeAt(seconds);
}

void WindowSimRig::wakeAt(int64_t seconds)
{
    m_tickedAt = seconds;
    m_window->secondsSource().set(seconds);
    // This fires at the next turn of the event loop: a turn within the tick is a loop of its
    // own, a modal box's, in which the tick would wait for the user. Noted, and the box closed
    // so that the test goes on to fail.
    m_inTick = true;
    // Runs only if an event loop turns while onTimerRefresh is still running. When it runs after
    // the tick has returned, m_inTick is false and it does nothing.
    QTimer::singleShot(0, m_window.get(), [this] {
        if (!m_inTick)
            return;
        m_loopRanInTick = true;
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    m_window->onTimerRefresh();
    // Cleared after the refresh returns, so the queued call from this tick is ignored later.
    m_inTick = false;
}

bool WindowSimRig::boxesAnswered()
{
    return QTest::qWaitFor([this] { return m_window->msgBoxes().isIdle(); }, WaitMs);
}

bool WindowSimRig::stop()
{
    LogCapture::printIfFailed();
    // The window goes before the simulator, so the link is closed by the window rather than by the
    // terminal vanishing.
    m_window.reset();
    m_ui = nullptr;
    const bool ended = !m_sim || m_sim->stop();
    m_sim.reset();
    m_dir.reset();
    // Unset so that a later window does not list a path that no longer exists.
    qunsetenv(ExtraPortsVariable);
    return ended;
}

void WindowSimRig::closeWindow()
{
    m_window.reset();
    // The pointer belonged to the destroyed window.
    m_ui = nullptr;
}

QList<QByteArray> WindowSimRig::received(const QByteArray& from)
{
    awaitSentTaken();
    QList<QByteArray> lines;
    for (const TestEnv::SimProcess::SLogLine& line : m_sim->log()) {
        // Once one line matches `from`, every later "in" line is kept whatever it starts with.
        if (line.kind == "in" && (!lines.isEmpty() || line.text.startsWith(from)))
            lines.append(line.text);
    }
    return lines;
}

int WindowSimRig::receivedCount(const QByteArray& part)
{
    awaitSentTaken();
    return m_sim->loggedCount("in", part);
}

bool WindowSimRig::sentReached()
{
    return QTest::qWaitFor(
        [this] {
            // Without a window or a link there is nothing to wait for.
            const COMM::CServiceComm* link = m_window ? device().getLink() : nullptr;
            if (!link)
                return true;
            // Written first: what the simulator has taken can only run behind it.
            const int written = int(link->txByteCount());
            const int taken = m_sim->loggedBytes("in").size();
            // A reconnect made a new link. The baseline is re-taken from the current counts, so
            // only that link's bytes are compared.
            if (link != m_link) {
                m_link = link;
                m_bytesBeforeLink = taken - written;
            }
            return taken - m_bytesBeforeLink >= written;
        },
        WaitMs);
}

void WindowSimRig::awaitSentTaken()
{
    if (!sentReached())
        QTest::qFail("the simulator did not take all the link wrote", __FILE__, __LINE__);
}

bool WindowSimRig::queuedGone()
{
    // Done once every ticket up to the last one issued is reported sent.
    return QTest::qWaitFor([this] { return device().txTicketDone() >= device().lastTicket(); }, WaitMs);
}

int WindowSimRig::sentMark()
{
    awaitSentTaken();
    // Taken after the wait, so every line written so far lies before the mark.
    return m_sim->log().size();
}

QByteArrayList WindowSimRig::sentSince(int mark, const QByteArray& from)
{
    awaitSentTaken();
    QByteArrayList lines;
    const QList<TestEnv::SimProcess::SLogLine> log = m_sim->log();
    for (int i = mark; i < log.size(); ++i) {
        QByteArray line = TestEnv::SimProcess::unescaped(log[i].text);
        // E.g. "abc\r\n" becomes "abc" before the prefix test and the return.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (log[i].kind == "in" && (!lines.isEmpty() || line.startsWith(from)))
            lines << line;
    }
    return lines;
}

QByteArrayList WindowSimRig::startingWith(const QByteArrayList& lines, const QByteArray& start)
{
    QByteArrayList starting;
    for (const QByteArray& line : lines) {
        if (line.startsWith(start))
            starting << line;
    }
    return starting;
}

CDeviceComm& WindowSimRig::device()
{
    return m_window->commSpaces()->getDeviceComm();
}

CAisSentenceHandle& WindowSimRig::handle()
{
    return device().getSentenceHandle();
}

COMM_VELK_DEV_STATE WindowSimRig::state()
{
    return handle().getDevDetectState();
}

BoxAnswerer::BoxAnswerer()
{
    // Application-wide, so every message box's Show event reaches eventFilter, whoever owns the
    // box.
    qApp->installEventFilter(this);
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || leaveOpen.contains(box->text()))
            return;
        // A box lacking the chosen button gets null here and is rejected instead.
        QAbstractButton* button = box->button(answer);
        if (button)
            button->click();
        else
            box->reject();
    });
    m_timer.start();
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            texts.append(box->text());
            titles.append(box->windowTitle());
        }
    }
    // Only observes: the event goes on as the base filter decides.
    return QObject::eventFilter(watched, event);
}

void BoxAnswerer::reset(QMessageBox::StandardButton chosen)
{
    answer = chosen;
    leaveOpen.clear();
    texts.clear();
    titles.clear();
}

PromptAnswerer::PromptAnswerer()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto* prompt = qobject_cast<CPasswordDialog*>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        // Noted before answering, so a cancelled prompt and a refused one are both recorded.
        labels << prompt->labelText();
        labelFormats << prompt->findChild<QLabel*>(QStringLiteral("lblPasswordPrompt"))->textFormat();
        hidden << (prompt->passwordField()->echoMode() == QLineEdit::Password);
        if (cancel) {
            prompt->reject();
            return;
        }
        prompt->passwordField()->setText(text);
        QTest::keyClick(prompt->passwordField(), Qt::Key_Return);
        // An accepted prompt hides itself. One still shown refused the text.
        if (prompt->isHidden())
            return;
        // Refused: the prompt stays open with what was typed.
        refusals << prompt->refusalText();
        kept << prompt->password();
        prompt->reject();
    });
    m_timer.start();
}

LinkLostAnswerer::LinkLostAnswerer(WindowSimRig& rig, QMessageBox::StandardButton answer)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this, &rig, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Only the first box takes the unplug path; `answered` is set before the wait below, so
        // any other box is rejected and its text kept.
        if (answered) {
            later << box->text();
            box->reject();
            return;
        }
        answered = true;
        rig.sim().command("unplug");
        const bool lost =
            QTest::qWaitFor([&rig] { return !rig.ui()->btnCommConnt->isChecked(); }, WindowSimRig::WaitMs);
        QAbstractButton* button = box->button(answer);
        // The answer is clicked only when the loss was seen within WaitMs and the box has that
        // button; otherwise the box is rejected.
        if (lost && button)
            button->click();
        else
            box->reject();
    });
    m_timer.start();
}
