#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int Q375 = 2;
constexpr int UnitK42 = 1;
const QByteArray SecondUnitSerial = "223456790";
const QString NothingSent = QStringLiteral("Nothing was sent: another device answered on the port. It is read now.");
const QString AnsweredWhileProgramming = QStringLiteral("Another device answered while programming: the settings may "
                                                        "have gone to it, in whole or in part, and the device that was "
                                                        "read may not have taken them.");
const QString ReadBackAnsweredBefore = QStringLiteral("Another device answered the read-back: the settings went to "
                                                      "the device that was read, which answered after them, and "
                                                      "whether it took them is not known.");

// What the user does once another device sits behind the open port.
enum ACTION : int
{
    PROGRAM_DEVICE = 0,
    DIAGNOSTICS_REFRESH = 1,
};

// The device put in the place of the one read.
enum OTHER : int
{
    OTHER_MODEL = 0, // a UNIT-K-42 in place of the Q-375
    OTHER_UNIT = 1,  // another Q-375, of another serial number
};

} // namespace

Q_DECLARE_METATYPE(ACTION)
Q_DECLARE_METATYPE(OTHER)

// Another device behind the open port, with no word of it from the port: a Q-375 read, then
// another model, or another unit of the same model, answering in its place. Whatever the window
// reads next tells it so: it starts the other device's session and reads it, and never writes
// to it what was meant for the device that was read. Program Device asks who answers before
// anything goes out, so nothing of its series reaches the other device, a first MMSI least of
// all.
class TestMainWindowSwap : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // A held version reply is let go this long after its query went: 11.5 s, in whole ticks.
    static constexpr int64_t VersionReplySeconds = 12;
    // The window's seconds at which each version query went, and the replies let go.
    QList<int64_t> m_versionAsked;
    int m_versionRepliesLetGo = 0;
    int m_sentMark = 0;
    int m_versionAskedLines = 0;

    // One tick, once what it queued has left; the version queries it sent are timed, and every
    // held reply whose time has come is let go and taken, in the order asked.
    bool tickSlowVersion(int64_t second)
    {
        m_rig.tickAt(second);
        CDeviceComm& device = m_rig.device();
        if (!QTest::qWaitFor([&] { return device.txTicketDone() >= device.lastTicket(); }, WaitMs))
            return false;
        const QByteArrayList sent = m_rig.sentSince(m_sentMark);
        for (int line = m_versionAskedLines; line < sent.size(); ++line) {
            if (sent[line].startsWith("$AIAIQ,VER"))
                m_versionAsked << second;
        }
        m_versionAskedLines = sent.size();
        while (m_versionRepliesLetGo < m_versionAsked.size()
               && second - m_versionAsked[m_versionRepliesLetGo] >= VersionReplySeconds) {
            const int taken = m_rig.versionRepliesTaken();
            if (!m_rig.sim().commandTaken("reply-hold version step")
                || !QTest::qWaitFor([&] { return m_rig.versionRepliesTaken() > taken; }, WaitMs))
                return false;
            ++m_versionRepliesLetGo;
        }
        return true;
    }

    bool otherDeviceShown(OTHER other)
    {
        const MACHINE_TYPE model = other == OTHER_MODEL ? MACHINE_UNIT_K_42 : MACHINE_Q_375;
        return handle().getMachineType() == model && m_rig.state() == DEV_STATE_CONFIG_SHOWN
               && !m_window->isExchangeUnderWay();
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    void anotherDeviceIsRead_data()
    {
        QTest::addColumn<ACTION>("action");
        QTest::addColumn<OTHER>("other");
        QTest::newRow("another model between read and write") << PROGRAM_DEVICE << OTHER_MODEL;
        QTest::newRow("another unit between read and write") << PROGRAM_DEVICE << OTHER_UNIT;
        QTest::newRow("another model before Diagnostics Refresh") << DIAGNOSTICS_REFRESH << OTHER_MODEL;
        QTest::newRow("another unit before Diagnostics Refresh") << DIAGNOSTICS_REFRESH << OTHER_UNIT;
    }

    void anotherDeviceIsRead()
    {
        QFETCH(ACTION, action);
        QFETCH(OTHER, other);
        // The first unit has no MMSI yet: the one typed for it would be set for good.
        QVERIFY(readDevice(Q375, {"--mmsi", "0"}));
        const QString firstSerial = m_ui->lblDiagProductSNValue->text();
        QCOMPARE(firstSerial, QStringLiteral("223456789"));
        if (other == OTHER_MODEL) {
            QVERIFY(m_rig.sim().commandTaken("model " + QByteArray::number(UnitK42)));
        } else {
            QVERIFY(m_rig.sim().commandTaken("unit " + SecondUnitSerial));
        }
        const uint32_t dumpEnds = handle().dumpEnds();
        const int versionQueries = m_rig.receivedCount("$AIAIQ,VER*");
        const int received = m_rig.received("").size();
        m_boxes->reset(QMessageBox::Yes);
        if (action == PROGRAM_DEVICE) {
            m_ui->edtCfgShipName->setText(QStringLiteral("SEA SPRAY"));
            QTest::keyClicks(m_ui->edtCfgMmsi, QStringLiteral("244123450"));
            QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
            // Its question answered Yes: who answers is asked before anything is written.
            QVERIFY(m_rig.boxesAnswered());
            // The next Q-375's power question is answered No: its pages open at once.
            m_boxes->answer = QMessageBox::No;
        } else {
            m_boxes->answer = QMessageBox::No;
            m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
            m_ui->btnDiagRefresh->click();
            QVERIFY(m_window->isReading());
            QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > dumpEnds; }, WaitMs));
        }
        // Who answers is asked once, and the answer starts the other device's session.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.receivedCount("$AIAIQ,VER*"), versionQueries + 1, WaitMs);
        // Ticks at one second: each read ends on its answer, none at its limit.
        ++m_now;
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_rig.tickAt(m_now);
                return otherDeviceShown(other);
            },
            WaitMs));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        // The other device's own values, nothing typed for the first one.
        QCOMPARE(m_ui->edtCfgShipName->text(),
                 other == OTHER_MODEL ? QStringLiteral("SIM SEAGULL") : QStringLiteral("SIM CORMORANT"));
        QCOMPARE(m_ui->edtCfgMmsi->text(), QString());
        // The page laid out for its model: the UNIT-K-42 has a second port pair.
        QCOMPARE(m_ui->cbbxCfgNmea2Input->isHidden(), other == OTHER_UNIT);
        QCOMPARE(m_ui->lblDiagProductSNValue->text(),
                 other == OTHER_MODEL ? QStringLiteral("123456789") : QString::fromLatin1(SecondUnitSerial));
        // Nothing of the series went out: from the press on, the device heard only queries.
        for (const QByteArray& line : m_rig.received("").mid(received))
            QVERIFY2(line.contains(",Q,") || line.startsWith("$AIAIQ") || line.startsWith("!AIAIQ")
                         || line.startsWith("$PTST") || line.startsWith("$PDBG,163,0"),
                     line.constData());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QCOMPARE(m_rig.receivedCount("$PQLX,C,MID"), 0);
        const SMsgTextResource& text = m_window->view()->msgText();
        const QString question = text.deviceConfirmText
                                 + QStringLiteral("\n\nThe MMSI 244123450 is set for the first time: it cannot be "
                                                  "changed afterwards.");
        QStringList boxes;
        if (action == PROGRAM_DEVICE)
            boxes << question << NothingSent + '\n' + text.editsDropped;
        // A unit with a Wi-Fi module is asked about its power once per device.
        if (other == OTHER_UNIT)
            boxes << text.powerSupplyNote;
        QCOMPARE(m_boxes->texts, boxes);
    }

    // Home and Diagnostics show one unit, the one the window holds, at every step of a
    // Diagnostics Refresh: from the press that forgets its serial number and firmware to the
    // tick that shows what answered, the same unit or another.
    void pagesShowOneUnit_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("serial");
        QTest::newRow("the same unit") << false << QStringLiteral("223456789");
        QTest::newRow("another unit") << true << QString::fromLatin1(SecondUnitSerial);
    }

    void pagesShowOneUnit()
    {
        QFETCH(bool, swapped);
        QFETCH(QString, serial);
        QVERIFY(readDevice(Q375));
        if (swapped)
            QVERIFY(m_rig.sim().commandTaken("unit " + SecondUnitSerial));
        m_boxes->reset(QMessageBox::No);
        QStringList apart;
        const auto oneUnit = [&] {
            const QStringList home{m_ui->lblHomeProductSNValue->text(), m_ui->lblHomeProductFVValue->text()};
            const QStringList diagnostics{m_ui->lblDiagProductSNValue->text(), m_ui->lblDiagProductFVValue->text()};
            if (home != diagnostics && apart.isEmpty())
                apart << home << diagnostics;
            return home == diagnostics;
        };
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY2(oneUnit(), qPrintable(apart.join(QStringLiteral(", "))));
        ++m_now;
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_rig.tickAt(m_now);
                return !oneUnit() || (m_rig.state() == DEV_STATE_CONFIG_SHOWN && !m_window->isExchangeUnderWay());
            },
            WaitMs));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral(", "))));
        QCOMPARE(m_ui->lblHomeProductSNValue->text(), serial);
    }

    // Nobody answers who it is: nothing is sent, and the box says why. The device falls silent,
    // or its link goes, once the question has reached it.
    void nothingSentWithoutAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("no answer") << QByteArray("silence on")
                                   << QStringLiteral("Nothing was sent: no device answered on the port within %1 s.")
                                          .arg(AisConfiguration::ReadAnswerLimitSeconds);
        QTest::newRow("link lost") << QByteArray("unplug")
                                   << QStringLiteral("Nothing was sent: the link to the device was lost.");
    }

    void nothingSentWithoutAnAnswer()
    {
        QFETCH(QByteArray, fault);
        QFETCH(QString, said);
        QVERIFY(readDevice(Q375, {"--mmsi", "0"}));
        QVERIFY(m_rig.sim().commandTaken("when $AIAIQ,VER " + fault));
        QTest::keyClicks(m_ui->edtCfgMmsi, QStringLiteral("244123450"));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        // Its question answered Yes: who answers is asked, and the fault comes as it arrives.
        QVERIFY(m_rig.boxesAnswered());
        if (fault == "unplug") {
            // Said as the link goes.
            QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
        } else {
            QVERIFY(m_window->isAskingIdentity() && m_rig.queuedGone());
            const int64_t asked = ++m_now;
            m_rig.tickAt(asked);
            m_rig.tickAt(asked + AisConfiguration::ReadAnswerLimitSeconds - 1);
            QCOMPARE(m_boxes->texts.size(), 1);
            m_rig.tickAt(asked + AisConfiguration::ReadAnswerLimitSeconds);
        }
        QCOMPARE(m_boxes->texts.size(), 2);
        QCOMPARE(m_boxes->texts.value(1), said);
        QVERIFY(!m_window->isExchangeUnderWay());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), 0);
        QCOMPARE(m_rig.receivedCount("$PQLX,C,MID"), 0);
    }

    // Another unit of the model put behind the port as the read-back asks for its system data:
    // that text names another serial number. It is no answer of the device written, which is not
    // judged by it: the other unit's session starts, and that unit is read as any other. The job's
    // box says where the settings went: to the device written when it said who it was after the
    // series, else maybe to the other unit.
    void unitSwappedBeforeTheReadBacksText_data()
    {
        QTest::addColumn<bool>("versionHeld");
        QTest::addColumn<QString>("said");
        QTest::newRow("the read-back's version reply in") << false << ReadBackAnsweredBefore;
        QTest::newRow("the read-back's version reply held") << true << AnsweredWhileProgramming;
    }

    void unitSwappedBeforeTheReadBacksText()
    {
        QFETCH(bool, versionHeld);
        QFETCH(QString, said);
        QVERIFY(readDevice(Q375));
        if (versionHeld)
            QVERIFY(m_rig.sim().commandTaken("when $ECSSD reply-hold version on"));
        QVERIFY(m_rig.sim().commandTaken("when $PTST,,,,,16 unit " + SecondUnitSerial));
        const uint32_t ends = handle().dumpEnds();
        m_ui->edtCfgShipName->setText(QStringLiteral("SEA SPRAY"));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        m_boxes->answer = QMessageBox::No;
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        const SMsgTextResource& text = m_window->view()->msgText();
        QStringList boxes{text.deviceConfirmText, said};
        m_rig.tickAt(++m_now);
        QCOMPARE(m_boxes->texts, boxes);
        // The held reply is the device written's, made as it was asked: let go, it would come in
        // the other unit's session, which its read's own version reply then ends again.
        if (versionHeld)
            return;
        QVERIFY(m_rig.detect(&m_now));
        QVERIFY(otherDeviceShown(OTHER_UNIT));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SIM CORMORANT"));
        QCOMPARE(m_ui->lblDiagProductSNValue->text(), QString::fromLatin1(SecondUnitSerial));
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts, boxes << text.powerSupplyNote);
    }

    // Another unit, with no MMSI yet, put behind the port as the series goes, once the device
    // read has said who it is: the series reaches that unit, which takes the first MMSI for good,
    // and the read-back's version reply names it. The box says the settings may have gone to it.
    void unitSwappedAsTheSeriesGoes()
    {
        QVERIFY(readDevice(Q375, {"--mmsi", "0"}));
        QVERIFY(m_rig.sim().commandTaken("when $ECSSD unit " + SecondUnitSerial));
        const uint32_t generation = handle().deviceGeneration();
        m_ui->edtCfgShipName->setText(QStringLiteral("SEA SPRAY"));
        QTest::keyClicks(m_ui->edtCfgMmsi, QStringLiteral("244123450"));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        m_boxes->answer = QMessageBox::No;
        QVERIFY(QTest::qWaitFor([&] { return handle().deviceGeneration() != generation; }, WaitMs));
        m_rig.tickAt(++m_now);
        QCOMPARE(m_boxes->texts.value(1), AnsweredWhileProgramming);
        QVERIFY(m_rig.detect(&m_now));
        QVERIFY(otherDeviceShown(OTHER_UNIT));
        QCOMPARE(m_ui->lblDiagProductSNValue->text(), QString::fromLatin1(SecondUnitSerial));
        QCOMPARE(m_ui->edtCfgMmsi->text(), QStringLiteral("244123450"));
    }

    // A relay sends the first unit's text again once the second unit was found and read, as the
    // user types for that one. No read asked for it: the device is read again, and the second
    // unit, still answering, keeps its session and what was typed for it.
    void olderTextOfTheUnitBefore()
    {
        QVERIFY(readDevice(Q375));
        QVERIFY(m_rig.sim().commandTaken("keep-dump"));
        QVERIFY(m_rig.sim().commandTaken("unit " + SecondUnitSerial));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY(tickUntil(++m_now, [&] { return otherDeviceShown(OTHER_UNIT); }));
        QVERIFY(m_rig.boxesAnswered());
        const QStringList boxes = m_boxes->texts;
        const uint32_t generation = handle().deviceGeneration();
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("SEA SPRAY"));

        const uint32_t ends = handle().dumpEnds();
        QVERIFY(m_rig.sim().commandTaken("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        // Read again: its own text is the second unit's.
        const bool readAgain = tickThrough(m_now + AisConfiguration::LongestAnswerLimitSeconds, [&] {
            return otherDeviceShown(OTHER_UNIT) && handle().dumpEnds() > ends + 1;
        });
        QCOMPARE(handle().deviceGeneration(), generation);
        QVERIFY(readAgain);
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SEA SPRAY"));
        QCOMPARE(m_ui->lblDiagProductSNValue->text(), QString::fromLatin1(SecondUnitSerial));
        QCOMPARE(m_boxes->texts, boxes);
    }

    // Every version reply comes 11.5 s after its query: the probe after Connect is not sent
    // again while its reply is owed, and each version query takes its own reply. Another unit of
    // the model put behind the port as Program Device asks who answers is found by that
    // question's own reply, before anything of the series is written to it.
    void swapBehindSlowVersionReply()
    {
        QVERIFY(m_rig.start(UnitK42));
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_boxes->reset(QMessageBox::No);
        QVERIFY(m_rig.sim().commandTaken("reply-hold version on"));
        QVERIFY(m_rig.pressConnect());
        m_sentMark = m_rig.sentMark();
        // Heard before the probe goes: the probe reaches it.
        QVERIFY(QTest::qWaitFor([&] { return handle().ownOutputLines() > 0; }, WaitMs));
        const int64_t connected = m_now;
        while (!(m_rig.state() == DEV_STATE_CONFIG_SHOWN && !m_window->isExchangeUnderWay())
               && m_now < connected + 2 * AisConfiguration::LongestAnswerLimitSeconds)
            QVERIFY(tickSlowVersion(m_now++));
        QCOMPARE(m_rig.state(), DEV_STATE_CONFIG_SHOWN);
        // The probe, then the read's own query.
        QCOMPARE(m_versionAsked.size(), 2);

        // The switch moves to another unit as Program Device asks who answers.
        QVERIFY(m_rig.sim().commandTaken("when $AIAIQ,VER unit 555000111"));
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        typeName(QStringLiteral("NAME FOR A"));
        m_boxes->reset(QMessageBox::Yes);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        m_boxes->answer = QMessageBox::No;
        const int64_t pressed = m_now;
        while (m_window->isAskingIdentity() && m_now < pressed + AisConfiguration::LongestAnswerLimitSeconds)
            QVERIFY(tickSlowVersion(m_now++));
        QVERIFY(!m_window->isAskingIdentity());
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_boxes->texts.size(), 2);
        QVERIFY2(m_boxes->texts.value(1).startsWith(NothingSent), qPrintable(m_boxes->texts.value(1)));
        for (const QByteArray& line : m_rig.sentSince(m_sentMark))
            QVERIFY2(!line.startsWith("$ECSSD") && !line.startsWith("$ECVSD") && !line.startsWith("$PDBG,101,"),
                     line.constData());
    }
};

QTEST_MAIN(TestMainWindowSwap)
#include "tst_mainwindowswap.moc"
