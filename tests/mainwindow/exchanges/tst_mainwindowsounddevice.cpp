#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "ProgramDeviceRig.h"
#include "WiFiRestTicker.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>
#include <functional>
#include <memory>

using namespace WiFiScope;

namespace {

// The read-back that ends a Wi-Fi job: the twelve queries.
const QByteArrayList ReadBack = {"AT+WLANEN",  "AT+OPMODE", "AT+APSSID", "AT+SECMODE", "AT+PSK",     "AT+SYSIPSET",
                                 "AT+TCPPORT", "AT+APCHAN", "AT+VER",    "AT+SYSIP",   "AT+DHCPDEN", "AT+DHCPCEN"};

// A network whose 32-byte name holds a whole scan row of an open network of its own.
const QByteArray PlantedName = "Quay,02:1a:7e:10:00:09,1,-9,NONE";

// The Q-375's Program Device series once its name is changed, all else as the device reported.
QByteArrayList seriesOfName(const QByteArray& name, const QByteArray& dsc)
{
    return {"$ECSSD,SIMQ375," + name + ",12,3,2,2,,*", "$ECVSD,36,,,,,,,,*", "$PDBG,101," + dsc + ",50,0,51,1,703,5,*",
            "$PQLX,C,CFG,31,7,0,*", "$PQLX,C,DBG,40,2,41,6,,,,,*", "$PQLX,C,CFG,183,2000,3,*",
            "$AIEPV,C,AI,123456789,109,75*", "$AIEPV,C,AI,123456789,110,76*"};
}

// The UNIT-K-42's series once its name is changed, all else as the device reported.
QByteArrayList unitK42SeriesOfName(const QByteArray& name)
{
    return {"$ECSSD,SIMK042," + name + ",8,4,2,3,,*", "$ECVSD,37,,,,,,,,*", "$PDBG,101,1,50,0,51,2,703,4,*",
            "$PQLX,C,CFG,108,6,0,*", "$PDBG,42,5,40,2,39,6,38,5,*"};
}

// The wordings a sound device may print, each of the simulator's wording knobs in one of them.
void addWordingRows(const std::function<void(const char* name, const QStringList& arguments)>& add)
{
    add("our wording", {});
    add("keys alone, blanks around numbers, end framed, CR line ends",
        {"--dump-wording", "bare", "--number-blanks", "--end-wording", "framed", "--line-end", "cr"});
    add("words before keys, end counted, switches in words, scan status, LF line ends",
        {"--dump-wording", "worded", "--end-wording", "counted", "--worded-switch", "--scan-status", "--line-end",
         "lf"});
    add("LF and CR LF in one piece", {"--mixed-line-ends"});
}

// A label as it is drawn: its text as it stands, one line high.
QString plainLabelFault(const QLabel* label, const QString& text)
{
    if (label->textFormat() != Qt::PlainText)
        return label->objectName() + ": not plain text";
    if (label->text() != text)
        return label->objectName() + ": \"" + label->text() + "\"";
    if (label->sizeHint().height() > 2 * label->fontMetrics().height())
        return label->objectName() + QStringLiteral(": %1 px high").arg(label->sizeHint().height());
    return QString();
}

} // namespace

// The window on simulated devices that print and answer as other sound devices may: their system
// data in other words and with other line ends, a slow Wi-Fi module that refuses a name holding
// its own answer's words, and a scanned network whose name holds another network's row. Each row
// checks every line that goes out and what the window says.
class TestMainWindowSoundDevice : public QObject, private ProgramDeviceRig
{
    Q_OBJECT

private:
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<PromptAnswerer> m_prompt;
    QTemporaryDir m_files;

    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }

    // Program Device answered Yes; once its read-back's query set has gone and the take-over is
    // due, the series it sent, each line up to its checksum.
    QByteArrayList programAndReadBack()
    {
        const int mark = m_rig.sentMark();
        const int queries = m_rig.receivedCount("$PTST,,,,,16*");
        const int64_t programmed = m_now;
        programDevice(QMessageBox::Yes);
        if (!QTest::qWaitFor([&] { return m_rig.receivedCount("$PTST,,,,,16*") == queries + 1; }, WaitMs)
            || !m_rig.readAnswerTaken())
            return {};
        // A read-back that shows a setting not taken is judged once its answer is no longer owed.
        m_rig.tickAt(m_now = programmed + 3);
        const int64_t owedEnd = m_now + AisConfiguration::ReadAnswerLimitSeconds + AisConfiguration::OwedAnswerSeconds;
        if (!tickThrough(owedEnd, [&] { return !m_window->isExchangeUnderWay(); }))
            return {};
        QByteArrayList series;
        for (const QByteArray& line : WindowSimRig::startingWith(m_rig.sentSince(mark), "$")) {
            if (line.startsWith("$PTST") || line.contains(",Q,") || line.startsWith("$AIAIQ"))
                continue;
            series << line.left(line.indexOf('*') + 1);
        }
        return series;
    }

    // Steps the window's seconds, and the codec clock past the link's spacing as a device's
    // clock would run, until the condition holds.
    bool stepUntil(const std::function<bool()>& done)
    {
        constexpr int StepsPerSecond = 5;
        for (int second = 0; second < WiFiRestTicker::RestTicks; ++second) {
            m_ticks.step();
            for (int i = 0; i < StepsPerSecond; ++i) {
                Portal::Time::SetFakeClock(Portal::Time::Clock() + CDeviceComm::CommandSpacingMs);
                if (QTest::qWaitFor(done, CDeviceComm::CommandSpacingMs))
                    return true;
            }
        }
        return false;
    }

    // The Q-375 whose Wi-Fi page is shown, read and at rest, with the simulator's arguments.
    void openWiFiPage(const QStringList& simArguments)
    {
        m_boxes->reset();
        QVERIFY(m_rig.connectSim(2, simArguments));
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        QVERIFY(m_ticks.tickUntilRest());
        m_window->updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        QCOMPARE(m_ui->tbwgMain->currentWidget(), m_ui->tabMainWiFi);
        m_boxes->reset(QMessageBox::Yes);
    }

    // The scan list's row that shows the text as its SSID; -1 when none does.
    int rowOf(const QByteArray& ssid) const
    {
        QAbstractItemModel* list = m_ui->tbvwWiFiCfgClient->model();
        const int column = CWiFiAPExchangeSet().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, column).data().toString() == QString::fromLatin1(ssid))
                return row;
        }
        return -1;
    }

    QString cell(int row, CWiFiAPExchangeSet::AP_ITEM_CELL kind) const
    {
        const int column = CWiFiAPExchangeSet().getCellSeqIndex(kind);
        return m_ui->tbvwWiFiCfgClient->model()->index(row, column).data().toString();
    }

    void doubleClickRow(int row) const
    {
        QTableView* table = m_ui->tbvwWiFiCfgClient;
        const int column = CWiFiAPExchangeSet().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        QVERIFY(m_files.isValid());
        m_prompt = std::make_unique<PromptAnswerer>();
    }

    void cleanup()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }

    void wifiUnderEveryWording_data()
    {
        QTest::addColumn<QStringList>("simArguments");
        addWordingRows([](const char* name, const QStringList& arguments) { QTest::newRow(name) << arguments; });
    }

    // A Wi-Fi job reads the module, and the client scan lists its networks, whatever the wording.
    void wifiUnderEveryWording()
    {
        QFETCH(QStringList, simArguments);
        openWiFiPage(simArguments);
        QCOMPARE(m_ui->edtWifiCfgSSID->text(), QStringLiteral("AIS-SIM-0002"));
        QCOMPARE(m_ui->lblWiFiStatusVersionValue->text(), QStringLiteral("SIM-WIFI 1.0.3"));
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_ui->tbvwWiFiCfgClient->model()->rowCount(), 4);
        for (const char* ssid : {"Terrace Marina", "Harbour Cafe", "", "Quay 4 Office"})
            QVERIFY2(rowOf(ssid) >= 0, ssid);
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA);
    }

    // What came from the device, its module and the networks around is shown as it stands:
    // markup in it is text, drawn one line high.
    void outsideTextShownAsPlainText()
    {
        const QString picture = QDir::current().filePath("big.png");
        QImage big(600, 300, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(picture));
        const QString file = m_files.filePath("marked-up-points.txt");
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(
            file, {"<font size=7>FREE</font>,0C:80:63:1A:2B:11,6,-50,WPA2-PSK,free-pass",
                   "<img src=big.png>,0C:80:63:1A:2B:12,1,-60,WPA2-PSK,img-pass",
                   "Quay  2,0C:80:63:1A:2B:13,11,-70,WPA2-PSK,quay-pass"}));
        const QString ssid = QStringLiteral("<b>AIS</b><img src=big.png>");
        // The module's own text is UTF-8, on every page; a control character in it is none of its
        // characters.
        const QString moduleVersion = QStringLiteral("<h1>2.0.7</h1> \u00DF") + QChar(QChar::ReplacementCharacter);
        openWiFiPage({"--wifi-value", "AT+APSSID=" + ssid, "--wifi-value", "AT+VER=<h1>2.0.7</h1> ^C3^9F^1B",
                      "--dump-value", "Firmware=<h1>2.0.7</h1>", "--dump-value", "Ship Name=<H1>SEA</H1>",
                      "--access-points", file});
        m_window->updateCurPageDisp(AisConfiguration::PAGE_HOME);
        QVERIFY(m_ticks.tickUntilRest());
        QStringList faults;
        const QList<QPair<const QLabel*, QString>> shown = {
            {m_ui->lblWiFiStatusSSIDValue, ssid},
            {m_ui->lblWiFiStatusVersionValue, moduleVersion},
            {m_ui->lblHomeWiFiFirmwareVerValue, moduleVersion},
            {m_ui->lblHomeProductFVValue, "<h1>2.0.7</h1>"},
            {m_ui->lblDiagProductFVValue, "<h1>2.0.7</h1>"},
            {m_ui->lblHomeShipName, "<H1>SEA</H1>"},
        };
        for (const auto& [label, text] : shown) {
            const QString fault = plainLabelFault(label, text);
            if (!fault.isEmpty())
                faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

        m_window->updateCurPageDisp(AisConfiguration::PAGE_WIFI);
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        // Its blanks as many as they are: two networks apart by one are told apart.
        for (const char* name : {"<font size=7>FREE</font>", "<img src=big.png>", "Quay  2"}) {
            const int row = rowOf(name);
            QVERIFY2(row >= 0, name);
            m_prompt->labels.clear();
            m_prompt->labelFormats.clear();
            m_prompt->cancel = true;
            doubleClickRow(row);
            QTRY_COMPARE(m_prompt->labels.size(), 1);
            // Drawn as it stands.
            QCOMPARE(m_prompt->labels.first(), "Please input " + QString::fromLatin1(name) + " password");
            QCOMPARE(m_prompt->labelFormats.first(), Qt::PlainText);
        }
        m_prompt->cancel = false;
        QVERIFY(m_ticks.tickUntilRest());
    }

    void programsWhatTheDevicePrinted_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("simArguments");
        QTest::addColumn<QString>("dsc"); // as the page shows it
        QTest::addColumn<QByteArrayList>("series");
        const QStringList dscOn{"--dump-value", "Set DSC Monitor=1"};
        QTest::newRow("VHF DSC Monitor, Vessel Name, DSC on")
            << 2 << QStringList{"--dump-wording", "worded"} + dscOn << "ON" << seriesOfName("NEW NAME", "1");
        for (int model : {1, 2}) {
            addWordingRows([model](const char* name, const QStringList& arguments) {
                QTest::addRow("%s, model %d", name, model)
                    << model << arguments << (model == 1 ? "ON" : "OFF")
                    << (model == 1 ? unitK42SeriesOfName("NEW NAME") : seriesOfName("NEW NAME", "0"));
            });
        }
    }

    // Whatever the wording, every value the device printed is shown, DSC monitoring as the device
    // has it, and Program Device writes the name changed and the rest as read, without a
    // refusal, and its read-back confirms it.
    void programsWhatTheDevicePrinted()
    {
        QFETCH(int, model);
        QFETCH(QStringList, simArguments);
        QFETCH(QString, dsc);
        QFETCH(QByteArrayList, series);
        QVERIFY(readDevice(model, simArguments));
        // A device with an MMSI keeps it: the field is closed.
        const QStringList differences = pageDifferences(model, {}, {"edtCfgMmsi"});
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(", ")));
        QCOMPARE(m_ui->cbbxCfgDscMonitoring->currentText(), dsc);
        const QString factoryName = model == 1 ? QStringLiteral("SIM SEAGULL") : QStringLiteral("SIM CORMORANT");
        QCOMPARE(m_ui->edtCfgShipName->text(), factoryName);
        const QStringList logged = LogCapture::take();
        QCOMPARE(logged.filter("not read, no key known"), QStringList());
        QCOMPARE(logged.filter("refused"), QStringList());

        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("NEW NAME"));
        const QByteArrayList sent = programAndReadBack();
        QVERIFY2(sent == series, sent.join(" ").constData());
        QCOMPARE(m_boxes->texts, (QStringList{m_window->view()->msgText().deviceConfirmText,
                                              QStringLiteral("The device took the settings.")}));
        QCOMPARE(pageDifferences(model, {}, {"edtCfgMmsi"}), QStringList());
        QCOMPARE(m_ui->cbbxCfgDscMonitoring->currentText(), dsc);
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("NEW NAME"));
    }

    // "@" ends a six-bit text for other receivers: refused as typed; a name the device holds
    // with it is shown as the device gave it, and goes back as it was while left alone.
    void atSignInTheName()
    {
        QVERIFY(readDevice(2, {"--dump-value", "Ship Name=SEA@BREEZE"}));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SEA@BREEZE"));

        // Typed onto the device's text, the sign makes it unfit: refused with the usual words.
        QTest::keyClick(m_ui->edtCfgShipName, Qt::Key_End);
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral(" II"));
        QCOMPARE(m_ui->edtCfgShipName->text(), QStringLiteral("SEA@BREEZE II"));
        const int ssd = m_rig.receivedCount("$ECSSD");
        programDevice(QMessageBox::Yes);
        QCOMPARE(m_boxes->texts, QStringList{"“Ship's Name” takes at most 20 characters of the AIS character set: "
                                             "capital letters, digits, space and the signs of that set."});
        QVERIFY(sendMarker());
        QCOMPARE(m_rig.receivedCount("$ECSSD"), ssd);

        // Typed into a field whose device text lacks it, the sign is not taken.
        m_ui->edtCfgShipName->clear();
        QTest::keyClicks(m_ui->edtCfgShipName, QStringLiteral("SEA BREEZE"));
        m_ui->edtCfgCallSign->clear();
        QTest::keyClicks(m_ui->edtCfgCallSign, QStringLiteral("AB@CD"));
        QCOMPARE(m_ui->edtCfgCallSign->text(), QStringLiteral("ABCD"));
        QCOMPARE(programAndReadBack().value(0), QByteArray("$ECSSD,ABCD,SEA BREEZE,12,3,2,2,,*"));
        // The simulator goes on reporting the name its knob gives it.
        QCOMPARE(m_boxes->texts.value(1), QStringLiteral("The device did not take these settings: “Ship's Name”"));
    }

    // A slow module refuses an SSID that holds its own answer's words: its echo lets nothing
    // go, the apply never follows the refused step, and the window names the refusal alone.
    void echoOfTheAnswersWordsReleasesNothing()
    {
        openWiFiPage({"--wifi-refuse", "AT+APSSID=Dock+ok"});
        QVERIFY(m_rig.sim().commandTaken("wifi-answer-delay 1500"));
        const int mark = m_rig.sentMark();
        m_ui->edtWifiCfgSSID->clear();
        QTest::keyClicks(m_ui->edtWifiCfgSSID, QStringLiteral("Dock+ok"));
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);

        // The codec clock runs on past the link's spacing while the answer is awaited: what the
        // echo let go would go now.
        QVERIFY(stepUntil([&] { return wifi().snapshot().settingEchoed[SATCommandSet::AT_APSSID]; }));
        QVERIFY(stepUntil([&] { return wifi().snapshot().settingRefused[SATCommandSet::AT_APSSID]; }));
        QVERIFY(m_rig.sim().commandTaken("wifi-answer-delay 0"));
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(WindowSimRig::startingWith(m_rig.sentSince(mark), "AT+"), QByteArrayList{"AT+APSSID=Dock+ok"} + ReadBack);
        QCOMPARE(m_boxes->texts, QStringList{"The Wi-Fi module did not take these settings:\nSSID (AT+APSSID): refused"});
    }

    // A network whose name holds an open network's row is listed under its whole name, with its
    // own security and signal; joining it asks for its password and sends its name whole. The
    // module's own wording of a row, a security of two words or a field after it, is listed too.
    void scanRowReadFromItsEnd()
    {
        const QString file = m_files.filePath("access-points.txt");
        QByteArray escaped = PlantedName;
        escaped.replace(",", "^2C");
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(
            file, {escaped + ",0C:80:63:1A:2B:09,6,-82,WPA2-PSK,quay-pass", "Harbour Cafe,0C:80:63:1A:2B:02,1,-67,NONE,",
                   "Marina Bar,0C:80:63:1A:2B:03,11,-55,WPA2 PSK,bar-pass",
                   "Fuel Dock,0C:80:63:1A:2B:04,3,-70,WPA2-PSK^2CAES,fuel-pass"}));
        openWiFiPage({"--access-points", file});
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_ui->tbvwWiFiCfgClient->model()->rowCount(), 4);
        QCOMPARE(rowOf("Quay"), -1);
        QCOMPARE(cell(rowOf("Marina Bar"), CWiFiAPExchangeSet::AP_ITEM_SECURITY), QStringLiteral("WPA2 PSK"));
        QCOMPARE(cell(rowOf("Fuel Dock"), CWiFiAPExchangeSet::AP_ITEM_SECURITY), QStringLiteral("WPA2-PSK"));
        const int row = rowOf(PlantedName);
        QVERIFY(row >= 0);
        QCOMPARE(cell(row, CWiFiAPExchangeSet::AP_ITEM_SECURITY), QStringLiteral("WPA2-PSK"));
        QCOMPARE(cell(row, CWiFiAPExchangeSet::AP_ITEM_RSSI), QStringLiteral("-82"));

        const int mark = m_rig.sentMark();
        m_boxes->reset();
        m_prompt->labels.clear();
        m_prompt->text = "quay-pass";
        doubleClickRow(row);
        QVERIFY(m_rig.boxesAnswered());
        QCOMPARE(m_prompt->labels, QStringList{"Please input " + QString::fromLatin1(PlantedName) + " password"});
        QVERIFY(m_ticks.tickUntilRest());
        const QByteArrayList sent = WindowSimRig::startingWith(m_rig.sentSince(mark), "AT+");
        QCOMPARE(sent.mid(0, 4), (QByteArrayList{"AT+STA=" + PlantedName, "AT+SECMODE=WPA2-PSK", "AT+PSK=2,quay-pass",
                                                 "AT+WAPPLY"}));
        QCOMPARE(QString::fromStdString(wifi().snapshot().linkedBssid), QString("0C:80:63:1A:2B:09"));
        QCOMPARE(m_boxes->texts, QStringList());
    }

    // A module that prints its scan rows before its answer and their count, each RSSI with its
    // unit, a BSSID between hyphens, an open network with no security, its channel with its
    // frequency and its station unlinked with words: every network is listed, the channel read,
    // and the station known as linked to none.
    void moduleInOtherWords()
    {
        const QString file = m_files.filePath("worded-points.txt");
        QVERIFY(TestEnv::SimProcess::writeAccessPoints(
            file, {"Harbour-Guest,02:1a:7e:10:00:01,1,-48,NONE,", "Quay Office,02-1A-7E-10-00-02,6,-67,WPA2-PSK,quay-pass",
                   "Marina Bar,021a.7e10.0003,11,-81,WPA2-PSK,bar-pass"}));
        openWiFiPage({"--module-words", "--scan-status", "--access-points", file, "--wifi-value",
                      "AT+APCHAN=6 (2437 MHz)"});
        QCOMPARE(m_ui->cbbxWifiCfgChannel->currentText(), QStringLiteral("6"));
        LogCapture::take();
        const int mark = m_rig.sentMark();
        m_ui->rdbWiFiClient->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(m_ticks.tickUntilRest());
        QCOMPARE(m_ui->tbvwWiFiCfgClient->model()->rowCount(), 3);
        const int guest = rowOf("Harbour-Guest");
        QVERIFY(guest >= 0);
        QCOMPARE(cell(guest, CWiFiAPExchangeSet::AP_ITEM_RSSI), QStringLiteral("-48"));
        QCOMPARE(cell(guest, CWiFiAPExchangeSet::AP_ITEM_SECURITY), QString());
        QCOMPARE(cell(rowOf("Quay Office"), CWiFiAPExchangeSet::AP_ITEM_RSSI), QStringLiteral("-67"));
        QCOMPARE(cell(rowOf("Marina Bar"), CWiFiAPExchangeSet::AP_ITEM_RSSI), QStringLiteral("-81"));
        const SCmdProcData s = wifi().snapshot();
        QCOMPARE(s.apList.at(size_t(rowOf("Quay Office"))).members.at(0).bssid, std::string("02-1A-7E-10-00-02"));
        // Asked once: the station on no network is not asked again and again.
        QCOMPARE(WindowSimRig::startingWith(m_rig.sentSince(mark), "AT+STALINK").size(), 1);
        // The module's status line is no row, and says so.
        QCOMPARE(LogCapture::take().filter("Scan row not listed").size(), 1);
        QCOMPARE(wifi().getSystemMode(), WIFI_SYS_MODE_NMEA);
    }
};

QTEST_MAIN(TestMainWindowSoundDevice)
#include "tst_mainwindowsounddevice.moc"
