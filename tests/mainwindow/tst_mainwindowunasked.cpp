#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"

#include <QtTest>

namespace {

constexpr int UnitK42 = 1;
const QByteArray DumpQuery = "$PTST,,,,,16*";
const QString Took = QStringLiteral("The device took the settings.");

// A sentence as logged, without its checksum and line end.
QByteArray withoutChecksum(const QByteArray& line)
{
    const int star = line.lastIndexOf('*');
    return star < 0 ? line : line.left(star);
}

} // namespace

// What the device sent that no read of the window awaited: it is no value of the page, nor of
// what Program Device writes, and no change of the user's. Against the simulated UNIT-K-42; the
// window's seconds are set by the test.
class TestMainWindowUnasked : public QObject, public ProgramDeviceRig
{
    Q_OBJECT

private:
    // The page's values the tests change and look at.
    QStringList pageValues() const
    {
        return {m_ui->edtCfgShipName->text(), m_ui->edtCfgCallSign->text(),
                QString::number(m_ui->cbbxCfgVesselType->currentIndex()),
                QString::number(m_ui->cbbxCfgDscMonitoring->currentIndex()),
                QString::number(m_ui->cbbxCfgGpsMode->currentIndex())};
    }

    // Pressed and answered Yes; true once the read-back's outcome is said.
    bool programAndWait()
    {
        programDevice(QMessageBox::Yes);
        ++m_now;
        return tickUntil(m_now, [&] { return m_boxes->texts.size() == 2; });
    }

    // The lines the simulator received from the last Program Device's first through its
    // read-back's last, without their checksums.
    QByteArrayList lastSeries()
    {
        const QList<QByteArray> all = m_rig.received("");
        int first = -1;
        for (int at = 0; at < all.size(); ++at) {
            if (all[at].startsWith("$ECSSD"))
                first = at;
        }
        QByteArrayList lines;
        for (int at = std::max(first, 0); first >= 0 && at < all.size(); ++at) {
            lines << withoutChecksum(all[at]);
            if (all[at].startsWith(DumpQuery))
                break;
        }
        return lines;
    }

private slots:
    void initTestCase() { LogCapture::start(); }

    void cleanup() { QVERIFY(m_rig.stop()); }

    // After "took", a relay sends the system data from before the write again, unasked: the
    // page keeps what the device took, the device is read again, and the next Program Device,
    // with only the call sign changed, writes what the page shows and nothing of the old text.
    void olderReportIsNoBase()
    {
        QVERIFY(readDevice(UnitK42));
        QVERIFY(command("keep-dump"));
        const QStringList before = pageValues();
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("NEW NAME"));
        m_ui->cbbxCfgVesselType->setCurrentIndex(m_ui->cbbxCfgVesselType->currentIndex() + 1);
        m_ui->cbbxCfgDscMonitoring->setCurrentIndex(m_ui->cbbxCfgDscMonitoring->currentIndex() == 0 ? 1 : 0);
        m_ui->cbbxCfgGpsMode->setCurrentIndex(m_ui->cbbxCfgGpsMode->currentIndex() == 0 ? 1 : 0);
        const QStringList chosen = pageValues();
        QVERIFY(programAndWait());
        const QString confirm = m_window->view()->msgText().deviceConfirmText;
        QCOMPARE(m_boxes->texts, (QStringList{confirm, Took}));
        QCOMPARE(pageValues(), chosen);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isExchangeUnderWay(), WaitMs);

        const uint32_t ends = handle().dumpEnds();
        const int queries = m_rig.receivedCount(DumpQuery);
        QVERIFY(command("replay-kept"));
        QVERIFY(QTest::qWaitFor([&] { return handle().dumpEnds() > ends; }, WaitMs));
        ++m_now;
        m_rig.tickAt(m_now);
        QCOMPARE(pageValues(), chosen);
        // Read again, and the device's own answer shown: the values it took.
        const bool readAgain = tickUntil(
            m_now, [&] { return m_rig.receivedCount(DumpQuery) > queries && !m_window->isExchangeUnderWay(); });
        QVERIFY2(readAgain, qPrintable(QStringLiteral("%1 more reads, one under way: %2")
                                           .arg(m_rig.receivedCount(DumpQuery) - queries)
                                           .arg(m_window->isExchangeUnderWay())));
        QCOMPARE(pageValues(), chosen);
        QVERIFY(pageValues() != before);
        QCOMPARE(m_boxes->texts.size(), 2);

        m_ui->edtCfgCallSign->selectAll();
        QTest::keyClicks(m_ui->edtCfgCallSign, QStringLiteral("SW1234"));
        QStringList next = chosen;
        next[1] = QStringLiteral("SW1234");
        QVERIFY(programAndWait());
        QCOMPARE(m_boxes->texts, (QStringList{confirm, Took}));
        QCOMPARE(pageValues(), next);
        const QByteArrayList series = lastSeries();
        QVERIFY2(series.value(0).startsWith("$ECSSD,SW1234,NEW NAME,"), series.value(0).constData());
        // The second series differs from the first in the call sign alone.
        QByteArrayList first = m_rig.received("$ECSSD").mid(0, series.size());
        for (QByteArray& line : first)
            line = withoutChecksum(line);
        first[0].replace("$ECSSD,SIMK042,", "$ECSSD,SW1234,");
        QCOMPARE(series, first);
    }

    // A read that went unanswered, and the device connected again: nobody changed the page, and
    // nothing is said dropped.
    void unansweredReadDropsNothing_data()
    {
        QTest::addColumn<QByteArrayList>("mute"); // the knobs that keep the answer back
        QTest::addColumn<QByteArrayList>("unmute");
        const QByteArrayList kinds = {"status", "cfg", "epv", "dump", "version"};
        QByteArrayList held;
        QByteArrayList letGo;
        for (const QByteArray& kind : kinds) {
            held << "reply-hold " + kind + " on";
            letGo << "reply-hold " + kind + " off";
        }
        QTest::newRow("device muted") << QByteArrayList{"silence on"} << QByteArrayList{"silence off"};
        QTest::newRow("replies held") << held << letGo;
    }

    void unansweredReadDropsNothing()
    {
        QFETCH(QByteArrayList, mute);
        QFETCH(QByteArrayList, unmute);
        QVERIFY(readDevice(UnitK42));
        for (const QByteArray& knob : mute)
            QVERIFY(command(knob));
        const int queries = m_rig.receivedCount(DumpQuery);
        m_window->updateCurPageDisp(AisConfiguration::PAGE_DIAGNOSTICS);
        m_ui->btnDiagRefresh->click();
        QVERIFY(QTest::qWaitFor([&] { return m_rig.receivedCount(DumpQuery) == queries + 1; }, WaitMs));
        ++m_now;
        m_rig.tickAt(m_now);
        m_now += AisConfiguration::LongestAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        m_rig.tickAt(m_now);
        QVERIFY(!m_window->isExchangeUnderWay());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        QCOMPARE(m_boxes->texts, QStringList());

        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_ui->btnCommConnt->isChecked(), WaitMs);
        for (const QByteArray& knob : unmute)
            QVERIFY(command(knob));
        QTRY_VERIFY_WITH_TIMEOUT(m_ui->btnCommConnt->isEnabled(), WaitMs);
        QVERIFY(m_rig.selectSimPort());
        QTest::mouseClick(m_ui->btnCommConnt, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_rig.state() == DEV_STATE_LINK_SAVED, WaitMs);
        m_now += 10;
        QVERIFY(m_rig.detect(&m_now));
        QVERIFY(m_rig.boxesAnswered());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_CONFIGURATION);
        QCOMPARE(m_boxes->texts, QStringList());
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SIM SEAGULL"));
    }
};

QTEST_MAIN(TestMainWindowUnasked)
#include "tst_mainwindowunasked.moc"
