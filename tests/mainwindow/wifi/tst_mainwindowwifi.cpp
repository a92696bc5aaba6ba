/*
 * Qt Test cases for the Wi-Fi page of the configuration window. Display cases fill a record, copy
 * it into a standalone view's own Wi-Fi state and read the widgets back. Action cases click the
 * live window's controls and check the job each click posts into the Wi-Fi state that the job
 * engine reads. Dialogs are answered by answerer objects, and identity questions are answered by a
 * device feed on a codec clock that the test advances. Each case starts from init(), which resets
 * the answerers, the record, the posted job and the link, so cases do not depend on each other's
 * order.
 */
#include "device/CCommSpacesManage.h"
#include "device/CSensorConfig.h"
#include "device/CWiFiAPExchangeSet.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/LibraryImage.h"
#include "resources/ResourceCollections.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include "StandInPortLister.h"
#include "WiFiFakeHost.h"
#include "WindowDeviceFeed.h"
#include "WindowSimRig.h"

#include <QtTest>
#include <cstring>
#include <memory>

using namespace WiFiScope;

namespace {

// A window whose boxes run their own event loop, in which the refresh timer ticks again.
class TickingBoxHost : public WiFiFakeHost
{
public:
    using WiFiFakeHost::WiFiFakeHost;

    // Shows the box through the base host, then ticks the engine up to three times while it is
    // open. This mimics a modal box whose own event loop lets the refresh timer fire.
    void showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text) override
    {
        WiFiFakeHost::showMsgBox(kind, title, text);
        // Only the outermost box ticks. If a tick raises a second box, open is already 1, so that
        // box records itself without ticking again; this keeps the ticks from recursing.
        if (open++ == 0) {
            for (int tick = 0; tick < 3 && engine; ++tick)
                engine->tick();
        }
        // Runs on every path, including nested boxes, so open returns to 0 once the outermost box
        // closes.
        --open;
    }

    // Set by the test after the engine is built; while it is null, a box ticks nothing.
    CWiFiJobEngine* engine = nullptr;
    // Depth of the boxes currently open, counted by the post-increment above.
    int open = 0;
};

// Builds a scanned group with a single member that has a fixed BSSID and an RSSI of -50; the cases
// pass -1 as connected for a group not linked and 0 for the linked one.
SClientAPInfoStruct group(const char* ssid, const char* security, int connected)
{
    // The group's SSID matches its member's SSID, so either can be read back.
    SClientAPInfoStruct found;
    found.ssid = ssid;
    found.connectedIndex = connected;
    SClientAPData point;
    point.ssid = ssid;
    point.bssid = "0C:80:63:1A:2B:01";
    point.rssi = -50;
    point.security = security;
    found.members.push_back(point);
    return found;
}

// Renders an icon at a fixed 96x32 so two icons can be compared as images rather than as QIcon
// objects, which never compare equal.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(96, 32)).toImage();
}

// Loads the Wi-Fi status icon for an entry by the path the image library singleton gives, rendered
// like iconImage so it compares with a table cell's icon.
QImage statusImage(int entry)
{
    return iconImage(
        QIcon(QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getWiFiStatusIconPath(entry))));
}

// Fills a fixed char array from a C string, with the array's size taken from its type.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    // Zeroes the whole array first, so a shorter text is NUL-terminated and no bytes from an
    // earlier value remain.
    std::memset(field, 0, N);
    // Copies at most N bytes: with N = 4, "abcdef" leaves "abcd" with no terminator.
    // fullWidthTexts relies on this to fill an array exactly.
    std::memcpy(field, text, std::min(std::strlen(text), N));
}

} // namespace

// The Wi-Fi page: the view's display on a form of its own, and the window's actions on a link
// the test stands in for, taken as connected and shown, each posting its job into the Wi-Fi
// state that the engine reads; a job that writes, once the device shown answers who it is.
class TestMainWindowWiFi : public QObject
{
    Q_OBJECT

private:
    // The view alone, on its own Wi-Fi state.
    QMainWindow m_viewWindow;
    // The form built on m_viewWindow for the standalone view; only the display and form-reading
    // cases use it.
    Ui::AisConfiguration m_viewUi;
    // Sensor settings handed to the standalone view, left at their defaults.
    CSensorConfig m_config;
    // The test's own record. showWiFi copies it into m_wifiState, and init resets it before every
    // case.
    SCmdProcData m_wifi;
    // The Wi-Fi state the standalone view reads. The view is given this object, not m_wifi, so the
    // record only shows after showWiFi.
    CWiFiConfig m_wifiState;
    // The port lister the standalone view is built with.
    CStandInPortLister m_ports;
    std::unique_ptr<CAisConfigurationView> m_view;

    // The full window whose actions post jobs; its refresh timer is stopped, so the engine only
    // runs when a case ticks it.
    std::unique_ptr<AisConfiguration> m_window;
    // The window's form, owned by the window; it is set in initTestCase.
    Ui::AisConfiguration* m_ui = nullptr;
    // Answers the window's message boxes and records their titles and texts. init resets it, and a
    // case sets answer before the click that raises a box.
    std::unique_ptr<BoxAnswerer> m_boxes;
    // Answers the password prompt with text or cancel and records labels, hidden flags, refusals
    // and kept text. init clears every recorded list.
    std::unique_ptr<PromptAnswerer> m_prompt;
    // Answers identity queries on behalf of the device, built on the window's device
    // communication.
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    // The codec clock the window's queries go out on.
    uint64_t m_clockMs = 1000;

    // The window's device link; wifi() below reaches its Wi-Fi state, which is the one the
    // window's job engine reads.
    CDeviceComm& device() { return m_window->commSpaces()->getDeviceComm(); }
    CWiFiConfig& wifi() { return device().getWiFiConfig(); }
    // The table's model is a sort/filter proxy, so the exchange set is reached through its source
    // model; the cast assumes the window installed that set as the source.
    CWiFiAPExchangeSet& apTable()
    {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_ui->tbvwWiFiCfgClient->model());
        return *static_cast<CWiFiAPExchangeSet*>(proxy->sourceModel());
    }

    // The view's page filled from the test's record.
    void showWiFi()
    {
        // Replaces the whole Wi-Fi state with the record, then redraws, so fields the case did not
        // set show their defaults.
        m_wifiState.update([this](SCmdProcData& s) { s = m_wifi; });
        m_view->updateWiFiDisp();
    }

    // At rest, no job: what a slot posts shows. A job posted holds the link and shows its
    // panel until a tick would end it; none runs here.
    void rest()
    {
        // Drops the link hold a posted job takes. Without it, a later Apply would meet the
        // in-progress refusal instead of acting.
        wifi().holdLinkForJob(false);
        m_window->view()->enableWiFiWaitingDisp(false);
        // Pending with type 0 is the state that expectJob(0) checks for.
        wifi().update([](SCmdProcData& s) {
            s.mainState = WIFI_MAIN_PENDING;
            s.cfgType = 0;
        });
    }

    // A job that writes asks the device who it is first: the question goes out and the device
    // shown answers it, which starts the job.
    void answerWhoAnswers()
    {
        // Only a job that writes sends the identity question, so for other actions there is
        // nothing to answer.
        if (!m_window->isAskingIdentity())
            return;
        // nextTicket is the ticket for the next query to be sent, so the query just sent holds the
        // one before it.
        const uint64_t last = m_window->commSpaces()->nextTicket() - 1;
        // The feed's reply is stamped with the current codec clock, and the check fails if no such
        // query is pending.
        QVERIFY(m_feed->answerVersionQuery(last, m_clockMs));
        // Moves the clock well past the sentence spacing, so the next reply in this run is not
        // taken as too close to this one.
        m_clockMs += 100 * CCommSpacesManage::SentenceSpacingMs;
        // Polls for up to WaitMs because the window handles the reply through its event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isAskingIdentity(), WindowSimRig::WaitMs);
    }

    // Checks the job last posted. Type 0 means nothing was posted and the engine is pending; any
    // other type must be posted and in the start state.
    void expectJob(int type)
    {
        // Answers any identity question first, because a writing job only reaches the start state
        // after it is answered.
        answerWhoAnswers();
        const SCmdProcData s = wifi().snapshot();
        QCOMPARE(s.cfgType, type);
        QCOMPARE(s.mainState, type == 0 ? int(WIFI_MAIN_PENDING) : int(WIFI_MAIN_START));
    }

    // The scanned list shown on the Wi-Fi page, as after a scan.
    void showAPList(const std::vector<SClientAPInfoStruct>& groups)
    {
        // Writes the list into the window's Wi-Fi state, then rebuilds the table from that state,
        // so rows follow the order given.
        wifi().update([&groups](SCmdProcData& s) { s.apList = groups; });
        apTable().updateExchangeSet(wifi());
        showWiFiPage();
    }

    void showWiFiPage()
    {
        // Leaves the home menu and selects the Wi-Fi tab, so the client list is on screen.
        m_window->view()->switchHomeMenuDisp(false);
        m_ui->tbwgMain->setCurrentWidget(m_ui->tabMainWiFi);
        m_ui->wgWiFiCfgClientList->setVisible(true);
        // Waits until the window is exposed, so the cells' visual rectangles are real and mouse
        // clicks land on them.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void clickCell(int row, CWiFiAPExchangeSet::AP_ITEM_CELL cell)
    {
        QTableView* table = m_ui->tbvwWiFiCfgClient;
        // Columns come from the exchange set's cell order, not the enum's value, so a cell is
        // mapped to its column before the click.
        const QModelIndex index = table->model()->index(row, apTable().getCellSeqIndex(cell));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    }

    // The boxes and prompts an action raised, answered and acted on.
    [[nodiscard]] bool boxesAnswered()
    {
        // Idle means every box and prompt the click raised has been answered and its action has
        // run; the wait is bounded by WaitMs.
        return QTest::qWaitFor([this] { return m_window->msgBoxes().isIdle(); }, WindowSimRig::WaitMs);
    }

    QIcon connectionIcon(int row)
    {
        // Reads the icon from the source model at the column that the set gives for the connection
        // cell.
        return apTable().item(row, apTable().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_CONNECTION))->icon();
    }

private slots:
    void initTestCase()
    {
        // Resource collections are registered before any form is set up, so icons and images
        // resolve.
        Resources::registerCollections();
        m_viewUi.setupUi(&m_viewWindow);
        // Fixes the standalone view's window size so its layout does not depend on the screen.
        m_viewWindow.setFixedSize(1000, 720);
        m_view = std::make_unique<CAisConfigurationView>(&m_viewUi, &m_config, m_wifiState, m_ports);

        m_window = std::make_unique<AisConfiguration>();
        // Stops the refresh timer so no tick runs a posted job; expectJob can then read a job
        // exactly as the action posted it.
        m_window->refreshTimer()->stop();
        m_ui = m_window->form();
        m_window->show();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_prompt = std::make_unique<PromptAnswerer>();
        // Built on the window's own device link, so its replies reach the queries the window
        // sends.
        m_feed = std::make_unique<CWindowDeviceFeed>(device());
    }

    void cleanupTestCase()
    {
        // The feed is released before the window whose device link it was built on.
        m_feed.reset();
        m_window.reset();
        Portal::Time::ClearFakeClock();
        m_view.reset();
    }

    void init()
    {
        // Clears what the previous case recorded and restores the default answers.
        m_boxes->reset();
        m_prompt->labels.clear();
        m_prompt->hidden.clear();
        m_prompt->refusals.clear();
        m_prompt->kept.clear();
        m_prompt->cancel = false;
        // A fresh record with every AP setting marked as read and the WLAN state read. A case
        // clears bits or flags to show a setting that was not read.
        m_wifi = SCmdProcData();
        m_wifi.apSettings.held = AP_ALL;
        m_wifi.wlanRead = true;
        // Clears any job, link hold or waiting panel left by the previous case.
        rest();
        // Checked as connected, with the device shown as in configuration, the two conditions
        // under which actions take effect.
        m_ui->btnCommConnt->setChecked(true);
        device().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
    }

    // Display ----------------------------------------------------------------------------

    void addressText_data()
    {
        QTest::addColumn<int>("opMode");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        // Access point mode shows the AP address with its port in the label and the address alone
        // in the field.
        QTest::newRow("access point") << 0 << false << "192.168.4.1 : 8080" << "192.168.4.1";
        // In client mode with no linked group, the label reads N/A and the field stays empty.
        QTest::newRow("client, not linked") << 1 << false << "N/A" << "";
        // In client mode with a linked group, both label and field show sysIp.
        QTest::newRow("client, linked") << 1 << true << "192.168.1.23" << "192.168.1.23";
    }

    void addressText()
    {
        QFETCH(int, opMode);
        QFETCH(bool, linked);
        QFETCH(QString, label);
        QFETCH(QString, field);
        m_wifi.wlanEnabled = true;
        m_wifi.opMode = opMode;
        put(m_wifi.apSettings.ip, "192.168.4.1");
        m_wifi.apSettings.port = 8080;
        m_wifi.sysIp = "192.168.1.23";
        // The linked flag decides whether the first group has connected index 0 (linked) or -1.
        m_wifi.apList = {group("Harbour Cafe", "NONE", linked ? 0 : -1), group("Quay", "WPA2-PSK", -1)};
        showWiFi();
        QCOMPARE(m_viewUi.lblWiFiStatusIPAddrValue->text(), label);
        // The field holds the address alone, and reads as it: no group padded.
        QCOMPARE(m_viewUi.edtWifiCfgIPAddress->text(), field);
        QCOMPARE(m_viewUi.edtWifiCfgIPAddress->displayText(), field);
        if (opMode == 0)
            QCOMPARE(m_viewUi.edtWiFiCfgPort->text(), QString("8080"));
        // Only one of the two panels shows: AP settings in mode 0, the client list otherwise.
        QCOMPARE(!m_viewUi.wgCfgWifiSetting->isHidden(), opMode == 0);
        QCOMPARE(!m_viewUi.wgWiFiCfgClientList->isHidden(), opMode != 0);
        QCOMPARE(m_viewUi.rdbWiFiAccessPoint->isChecked(), opMode == 0);
        QCOMPARE(m_viewUi.rdbWiFiClient->isChecked(), opMode != 0);
    }

    // The None box stands for the two modes Apply chooses; another, or one not read, leaves
    // it half way and is named under it. A setting not read shows as not available.
    void passwordAndChannel_data()
    {
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("channel");
        QTest::addColumn<uint>("notRead");
        QTest::addColumn<int>("noneBox");
        QTest::addColumn<QString>("passwordShown");
        QTest::addColumn<QString>("channelText");
        QTest::addColumn<QString>("note");
        // With a password held and a known channel, the box is unchecked and both fields show as
        // stored.
        QTest::newRow("WPA2-PSK, password") << "WPA2-PSK" << "harbour-2026" << 6 << 0u << int(Qt::Unchecked)
                                            << "harbour-2026" << "6" << QString();
        // Clearing AP_PASSWORD in held: the field is empty with N/A as placeholder, and channel 0
        // shows as Auto Select.
        QTest::newRow("WPA2-PSK, passphrase not read") << "WPA2-PSK" << "" << 0 << uint(AP_PASSWORD)
                                                       << int(Qt::Unchecked) << "|N/A" << "Auto Select" << QString();
        // Security NONE checks the box and empties the field even though a password is stored.
        QTest::newRow("NONE, stale password") << "NONE" << "harbour-2026" << 11 << 0u << int(Qt::Checked) << ""
                                              << "11" << QString();
        // A security other than the two Apply chooses leaves the box partly checked and names the
        // security in the note.
        QTest::newRow("WPA-PSK, named") << "WPA-PSK" << "harbour-2026" << 1 << 0u << int(Qt::PartiallyChecked)
                                        << "harbour-2026" << "1" << "Security: WPA-PSK";
        // Clearing AP_SECURITY shows the note as N/A and leaves the box partly checked.
        QTest::newRow("security not read") << "" << "harbour-2026" << 1 << uint(AP_SECURITY)
                                           << int(Qt::PartiallyChecked) << "harbour-2026" << "1" << "Security: N/A";
        // A channel outside the combo's list leaves no item selected and names the channel in the
        // placeholder.
        QTest::newRow("a channel outside the list") << "NONE" << "" << 13 << 0u << int(Qt::Checked) << ""
                                                    << "|13, not in the list" << QString();
        // Clearing AP_CHANNEL selects nothing and shows N/A as the placeholder.
        QTest::newRow("channel not read") << "NONE" << "" << 6 << uint(AP_CHANNEL) << int(Qt::Checked) << ""
                                          << "|N/A" << QString();
    }

    // Texts given as "text|placeholder" where the placeholder speaks.
    void passwordAndChannel()
    {
        QFETCH(QString, security);
        QFETCH(QString, password);
        QFETCH(int, channel);
        QFETCH(uint, notRead);
        QFETCH(int, noneBox);
        QFETCH(QString, passwordShown);
        QFETCH(QString, channelText);
        QFETCH(QString, note);
        m_wifi.wlanEnabled = true;
        m_wifi.opMode = 0;
        put(m_wifi.apSettings.security, security.toLatin1().constData());
        put(m_wifi.apSettings.password, password.toLatin1().constData());
        m_wifi.apSettings.channel = channel;
        // Clears only the bit for the setting the row marks as not read; zero leaves every setting
        // held.
        m_wifi.apSettings.held &= ~notRead;
        showWiFi();
        // Joins text and placeholder as "text|placeholder" so a single string checks both; an
        // empty placeholder gives the text alone.
        const auto shown = [](const QString& text, const QString& placeholder) {
            return placeholder.isEmpty() ? text : text + '|' + placeholder;
        };
        QCOMPARE(int(m_viewUi.chbxWiFiCfgPasswordNone->checkState()), noneBox);
        // The field is editable unless the box is fully checked, so the partly checked rows keep
        // it open.
        QCOMPARE(m_viewUi.edtWiFiCfgPassword->isEnabled(), noneBox != Qt::Checked);
        QCOMPARE(shown(m_viewUi.edtWiFiCfgPassword->text(), m_viewUi.edtWiFiCfgPassword->placeholderText()),
                 passwordShown);
        const QComboBox* box = m_viewUi.cbbxWifiCfgChannel;
        // With no index selected, the placeholder is what the combo shows, so it is compared with
        // a leading bar.
        QCOMPARE(box->currentIndex() < 0 ? '|' + box->placeholderText() : box->currentText(), channelText);
        // The note shows exactly when the row names a security.
        QCOMPARE(m_viewUi.lblWiFiCfgSecurityNote->isHidden(), note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(m_viewUi.lblWiFiCfgSecurityNote->text(), note);
    }

    // A text that fills its array has no NUL: shown, and one typed read back, without touching
    // its neighbour.
    void fullWidthTexts()
    {
        const QByteArray ssid(32, 'S');
        // Fills all 32 bytes, leaving no terminator; the display must stop at the array's end, not
        // the next field.
        std::memcpy(m_wifi.apSettings.ssid, ssid.constData(), 32);
        put(m_wifi.apSettings.ip, "192.168.4.1");
        // The version array is filled the same way, with no NUL.
        std::memset(m_wifi.version, 'V', sizeof m_wifi.version);
        m_wifi.opMode = 0;
        showWiFi();
        QCOMPARE(m_viewUi.lblWiFiStatusSSIDValue->text(), QString(ssid));
        QCOMPARE(m_viewUi.lblWiFiStatusVersionValue->text(), QString(32, 'V'));

        const QByteArray typed(32, 'T');
        // A 32-character SSID must fill the output array exactly without running into the next
        // field.
        m_viewUi.edtWifiCfgSSID->setText(QString(typed));
        m_viewUi.edtWifiCfgIPAddress->setText("192.168.4.2");
        // Checking None makes the form send security as NONE.
        m_viewUi.chbxWiFiCfgPasswordNone->setChecked(true);
        SAPData out;
        m_view->getWiFiAPData(&out);
        // Compares all bytes of the array, so a terminator written past the text would show as a
        // mismatch.
        QCOMPARE(QByteArray(out.ssid, int(sizeof out.ssid)), typed);
        QCOMPARE(QString::fromLatin1(out.ip), QString("192.168.4.2"));
        QCOMPARE(QString::fromLatin1(out.security), QString("NONE"));
        // The held mask marks only the settings this form sent: with None checked, SSID, IP, mask
        // and security.
        QCOMPARE(out.held, uint32_t(AP_SSID | AP_IP | AP_MASK | AP_SECURITY));
    }

    // Typed keys: the field takes digits and dots only, up to three digits in each of four
    // groups, and reads as typed; the form check decides, and the text sent is the field's.
    void typedAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("accepted");
        // Rows list what is typed, what the field keeps, and whether the form check accepts it.
        QTest::newRow("an address") << "192.168.4.1" << "192.168.4.1" << true;
        QTest::newRow("the smallest") << "0.0.0.0" << "0.0.0.0" << true;
        QTest::newRow("a group past 255") << "192.168.1.256" << "192.168.1.256" << false;
        QTest::newRow("three groups") << "192.168.1" << "192.168.1" << false;
        QTest::newRow("an empty group") << "192.168..1" << "192.168..1" << false;
        // A fourth digit in a group is dropped, so "1921" keeps "192".
        QTest::newRow("a fourth digit") << "1921.168.4.1" << "192.168.4.1" << true;
        // Letters and blanks are dropped, and the digits that remain make a valid address.
        QTest::newRow("letters and blanks") << " 10.a0.0. 1x" << "10.0.0.1" << true;
        // The fifth group's dot is dropped, so its 7 joins the fourth group as "17".
        QTest::newRow("a fifth group") << "10.0.0.1.7" << "10.0.0.17" << true;
        // An empty field fails the check.
        QTest::newRow("empty") << "" << "" << false;
    }

    void typedAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, accepted);
        m_wifi.wlanEnabled = true;
        m_wifi.opMode = 0;
        showWiFi();
        // Fills every other field validly, so only the field under test can make the check fail.
        m_viewUi.edtWifiCfgSSID->setText("Quayside");
        m_viewUi.chbxWiFiCfgPasswordNone->setChecked(true);
        m_viewUi.cbbxWifiCfgChannel->setCurrentIndex(0);
        m_viewUi.edtWiFiCfgPort->setText("8080");
        // The same rows run once for the address field and once for the mask field.
        for (QLineEdit* field : {m_viewUi.edtWifiCfgIPAddress, m_viewUi.edtWifiCfgSubnetMask}) {
            // Both fields are reset to valid values on each pass, so the first pass cannot leave a
            // bad address in place for the mask pass.
            m_viewUi.edtWifiCfgIPAddress->setText("192.168.4.1");
            m_viewUi.edtWifiCfgSubnetMask->setText("255.255.255.0");
            field->clear();
            QTest::keyClicks(field, typed);
            QCOMPARE(field->displayText(), kept);
            // A rejected row must name the field that was typed in.
            const WiFiForm::WIFI_FORM_FAULT fault = field == m_viewUi.edtWifiCfgIPAddress
                                                        ? WiFiForm::WIFI_FORM_IP_ADDRESS
                                                        : WiFiForm::WIFI_FORM_SUBNET_MASK;
            QCOMPARE(int(WiFiForm::checkInputRule(m_view->getWiFiFormInput())),
                     int(accepted ? WiFiForm::WIFI_FORM_OK : fault));
            SAPData out;
            m_view->getWiFiAPData(&out);
            // The text sent is the field's own text, as kept, for either field.
            const char* sent = field == m_viewUi.edtWifiCfgIPAddress ? out.ip : out.mask;
            QCOMPARE(QString::fromLatin1(sent), kept);
        }
    }

    // Off: the switch, the mode tiles and the form held back, the advanced section open.
    void switchedOff()
    {
        // Off with the state read: the switch, the mode tiles and the form are disabled, and the
        // advanced section opens.
        m_wifi.wlanEnabled = false;
        m_wifi.opMode = 0;
        showWiFi();
        QVERIFY(!m_view->wifiEnableSwitch()->isActive());
        QVERIFY(!m_viewUi.wgWiFiModeConfiguration->isEnabled());
        QVERIFY(!m_viewUi.wgWifiConfiguration->isEnabled());
        QVERIFY(!m_viewUi.lblWiFiFactoryResetTitle->isHidden());
        QCOMPARE(m_viewUi.btnWiFiAdvConfigDisp->text(), m_view->msgText().advHideText);
        // Kept to check that the title's style changes once Wi-Fi is on.
        const QString offTitle = m_viewUi.lblWiFiEnableTitle->styleSheet();
        // The current mode's tile has a dashed border and the other has none.
        QVERIFY(m_viewUi.wgWiFiModeAccessPoint->styleSheet().contains("dashed"));
        QVERIFY(m_viewUi.wgWiFiModeClient->styleSheet().contains("border: none;"));

        // Not read: not shown as off, the form left open; the mode waits for the switch.
        m_wifi.wlanRead = false;
        showWiFi();
        QVERIFY(!m_view->wifiEnableSwitch()->isActive());
        QCOMPARE(m_view->wifiEnableSwitch()->findChild<QLabel*>()->text(), QString("N/A"));
        QVERIFY(m_viewUi.wgWifiConfiguration->isEnabled());
        QVERIFY(!m_viewUi.wgWiFiModeConfiguration->isEnabled());

        // Read and on in client mode: the switch shows ON, the tiles are enabled, the advanced
        // section closes, and the dashed border moves to the client tile.
        m_wifi.wlanRead = true;
        m_wifi.wlanEnabled = true;
        m_wifi.opMode = 1;
        showWiFi();
        QVERIFY(m_view->wifiEnableSwitch()->isActive());
        QCOMPARE(m_view->wifiEnableSwitch()->findChild<QLabel*>()->text(), QString("ON"));
        QVERIFY(m_viewUi.wgWiFiModeConfiguration->isEnabled());
        QVERIFY(m_viewUi.lblWiFiFactoryResetTitle->isHidden());
        QCOMPARE(m_viewUi.btnWiFiAdvConfigDisp->text(), m_view->msgText().advMoreText);
        QVERIFY(m_viewUi.lblWiFiEnableTitle->styleSheet() != offTitle);
        QVERIFY(m_viewUi.wgWiFiModeClient->styleSheet().contains("dashed"));
        QVERIFY(m_viewUi.wgWiFiModeAccessPoint->styleSheet().contains("border: none;"));
    }

    void waitingPanel()
    {
        // The waiting panel replaces the mode and form widgets and disables the connect and
        // configuration buttons, so nothing can be clicked while a job runs.
        m_view->enableWiFiWaitingDisp(true);
        QVERIFY(!m_viewUi.wgWiFiCfgWaiting->isHidden());
        QVERIFY(!m_viewUi.btnCommConnt->isEnabled());
        QVERIFY(!m_viewUi.btnMMConfiguration->isEnabled());
        QVERIFY(m_viewUi.wgWiFiMode->isHidden());
        QVERIFY(m_viewUi.wgWifiConfiguration->isHidden());
        m_view->enableWiFiWaitingDisp(false);
        QVERIFY(m_viewUi.wgWiFiCfgWaiting->isHidden());
        QVERIFY(m_viewUi.btnCommConnt->isEnabled());
        QVERIFY(m_viewUi.btnMMConfiguration->isEnabled());
        QVERIFY(!m_viewUi.wgWiFiStatus->isHidden());

        const SMsgTextResource& text = m_view->msgText();
        // Any count above zero shows the stopping text; zero and negative counts show the applying
        // text.
        for (int count : {-1, 0, 1, 2}) {
            m_view->updateWiFiPGBWaitingMsg(count);
            QCOMPARE(m_viewUi.lblWiFiWaiting->text(), count > 0 ? text.wifiStopping : text.applyingWait);
        }
    }

    // A failed join's box waits for the read-back and the device's leave, and stays one box,
    // however many ticks come while it is open.
    void boxIsNotShownAgainFromItsTicks()
    {
        // An engine and module of the case's own, outside the window, driven tick by tick through
        // the host.
        CWiFiConfig module;
        TickingBoxHost host(module);
        CWiFiJobEngine engine(module, host);
        // Lets each box the host shows tick this engine up to three times.
        host.engine = &engine;
        module.setSystemMode(WIFI_SYS_MODE_CONFIG);
        const int64_t started = host.now;
        // Puts a client-connect job at a late step with the link check cleared, so the next tick
        // ends the join as failed.
        module.update([started](SCmdProcData& s) {
            s.mainState = WIFI_MAIN_RUN_JOB;
            s.cfgType = WIFI_CFG_CLIENT_CONNECT;
            s.subState = 5;
            s.jobStartTime = started;
            s.linkStatus = 2;
            s.linkCheck = false;
        });
        // The SSID that the box is expected to name.
        engine.clientAPCntData().ssid = "Dock";
        // The first tick shows no box yet; it turns the job into a query for the module's
        // settings.
        engine.tick();
        QCOMPARE(host.boxes, QStringList());
        QCOMPARE(module.snapshot().cfgType, int(WIFI_CFG_QUERY));
        // The module read back, then the device out of its mode.
        for (int i = 0; i < 10 && host.boxes.isEmpty(); ++i) {
            module.update([](SCmdProcData& s) {
                for (SATCommandSet::INDEX query : BASIC_INFO_QUERIES)
                    s.queryReplied[query] = true;
            });
            // Once the leave command has gone out, the module reports leaving configuration mode,
            // the second thing the box waits for.
            if (host.sent.contains("leave"))
                module.setSystemMode(WIFI_SYS_MODE_NMEA);
            host.now += 1;
            engine.tick();
        }
        // A single box names the SSID, even though its own ticks run while it is open.
        QCOMPARE(host.boxes,
                 QStringList{"0 Information: Connect fail.\nPlease try again!\nDid not join Dock. Check its password."});
        // The leave command went out once, not once per tick.
        QCOMPARE(host.sent.filter("leave").size(), 1);
    }

    // The note under the list speaks of the last scan: one that lists every network drops
    // the note of the cut one before it.
    void scanNoteFollowsTheLastScan()
    {
        showWiFiPage();
        QLabel* note = m_ui->lblWiFiScanNote;
        QVERIFY(note);
        // The cut scan runs first, so the second, full scan must hide the note the first one
        // showed.
        for (const bool cut : {true, false}) {
            wifi().update([cut](SCmdProcData& s) {
                s.apList = {group("Terrace Marina", "WPA2-PSK", -1), group("Harbour Cafe", "NONE", -1)};
                s.apListCut = cut;
            });
            // Shows the list through the engine's scan step, as after a scan.
            m_window->wifiJobEngine().wifiClientScanProc(CWiFiJobEngine::LINK_SHOW);
            QCOMPARE(apTable().rowCount(), 2);
            QCOMPARE(note->isVisible(), cut);
        }
    }

    // Actions ----------------------------------------------------------------------------

    void declineRestoresTheModule_data()
    {
        QTest::addColumn<bool>("radios");
        QTest::addColumn<bool>("wlan");
        QTest::addColumn<int>("opMode");
        // Rows use either the switch or a mode radio, with the module on or off and in modes 0, 1
        // or 2.
        QTest::newRow("switch, module on") << false << true << 0;
        QTest::newRow("switch, module off") << false << false << 0;
        QTest::newRow("radios, access point") << true << true << 0;
        QTest::newRow("radios, client") << true << true << 1;
        QTest::newRow("radios, a mode that is neither") << true << true << 2;
    }

    void declineRestoresTheModule()
    {
        QFETCH(bool, radios);
        QFETCH(bool, wlan);
        QFETCH(int, opMode);
        wifi().update([&](SCmdProcData& s) {
            s.wlanEnabled = wlan;
            s.opMode = opMode;
        });
        WgSelectorSwitch* wifiSwitch = m_window->view()->wifiEnableSwitch();
        // The switch shows the module's state before the click.
        wifiSwitch->setActive(wlan);
        // The radio for the mode not in use, so its click asks to change mode.
        QAbstractButton* other = opMode == 0 ? m_ui->rdbWiFiClient : m_ui->rdbWiFiAccessPoint;
        auto act = [&] {
            if (radios)
                other->click();
            else
                wifiSwitch->setSwitch(true, true); // as a click on the knob
        };

        // Declining first: one Information box, no job, and the control back on the module's
        // state.
        m_boxes->answer = QMessageBox::No;
        act();
        QVERIFY(boxesAnswered());
        QCOMPARE(m_boxes->titles, QStringList{"Information"});
        expectJob(0);
        if (radios) {
            // In mode 2, neither radio is left checked.
            QCOMPARE(m_ui->rdbWiFiAccessPoint->isChecked(), opMode == 0);
            QCOMPARE(m_ui->rdbWiFiClient->isChecked(), opMode == 1);
        } else {
            QCOMPARE(wifiSwitch->isActive(), wlan);
        }

        // Accepting posts a mode-control job and shows the waiting panel, which the case hides
        // again for the next one.
        m_boxes->reset(QMessageBox::Yes);
        act();
        QVERIFY(boxesAnswered());
        expectJob(WIFI_CFG_MODE_CTRL);
        QVERIFY(!m_ui->wgWiFiCfgWaiting->isHidden());
        m_window->view()->enableWiFiWaitingDisp(false);
    }

    void joinPromptLength_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // The lengths either side of the 8-to-63 range.
        QTest::newRow("7") << QString(7, 'k') << false;
        QTest::newRow("8") << QString(8, 'k') << true;
        QTest::newRow("63") << QString(63, 'k') << true;
        QTest::newRow("64") << QString(64, 'k') << false;
        // A passphrase the module's line cannot carry, or no passphrase it takes: refused at
        // once, as the form's field refuses it, rather than sent as nothing.
        QTest::newRow("a pasted line end") << "harbour\n2026" << false;
        // A character outside ASCII is refused like a line break.
        QTest::newRow("a letter past ASCII") << QString::fromUtf8("kai-caf\u00e9-26") << false;
    }

    // The connect icon of a row not linked asks for the password, hidden as typed. One the module
    // does not take is refused in the prompt with the rule, and what was typed stays there.
    void joinPromptLength()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        showAPList({group("Terrace Marina", "WPA2-PSK", -1), group("Harbour Cafe", "NONE", -1)});
        // Selecting the row shows the connect icon on it.
        clickCell(0, CWiFiAPExchangeSet::AP_ITEM_SSID);
        QCOMPARE(iconImage(connectionIcon(0)), statusImage(7));
        // The text the prompt answers with.
        m_prompt->text = typed;
        clickCell(0, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
        QVERIFY(boxesAnswered());
        QCOMPARE(m_prompt->labels, QStringList{"Please input Terrace Marina password"});
        QCOMPARE(m_prompt->hidden, QList<bool>{true});
        // The request names the row even when the password is refused.
        const SClintAPCntData request = m_window->wifiJobEngine().clientAPCntData();
        QCOMPARE(QString::fromStdString(request.ssid), QString("Terrace Marina"));
        QCOMPARE(request.apIndex, 0);
        QCOMPARE(m_boxes->texts, QStringList());
        if (taken) {
            expectJob(WIFI_CFG_CLIENT_CONNECT);
            // A taken password is sent as typed, and the icon clears once the job is posted.
            QCOMPARE(QString::fromStdString(request.password), typed);
            QCOMPARE(m_prompt->refusals, QStringList());
            QVERIFY(connectionIcon(0).isNull());
        } else {
            expectJob(0);
            // The rule gives the count of characters typed: 7 for the "7" row and 64 for the "64"
            // row.
            const QString rule =
                QStringLiteral("Invalid password format.\nA Wi-Fi password has 8 to 63 characters, each a letter A-Z "
                               "or a-z, a digit, a space or one of ! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ "
                               "\\ ] ^ _ ` { | } ~. This one has %1.")
                    .arg(typed.size());
            QCOMPARE(m_prompt->refusals, QStringList{rule});
            // The prompt keeps the refused text in its field.
            QCOMPARE(m_prompt->kept, QStringList{typed});
            // A refused password leaves the request's password empty and its icon in place.
            QVERIFY(request.password.empty());
            QVERIFY(!connectionIcon(0).isNull());
        }
    }

    // An open network joins on a double click without a prompt; its icon still prompts.
    void openNetworkByDoubleClick()
    {
        showAPList({group("Terrace Marina", "WPA2-PSK", -1), group("Harbour Cafe", "NONE", -1)});
        QTableView* table = m_ui->tbvwWiFiCfgClient;
        const QModelIndex cell = table->model()->index(1, apTable().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID));
        // A single click selects the row before the double click joins it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        // An open network joins without asking for a password.
        QCOMPARE(m_prompt->labels, QStringList());
        expectJob(WIFI_CFG_CLIENT_CONNECT);
        const SClintAPCntData request = m_window->wifiJobEngine().clientAPCntData();
        QCOMPARE(QString::fromStdString(request.ssid), QString("Harbour Cafe"));
        QCOMPARE(QString::fromStdString(request.security), QString("NONE"));
        QVERIFY(request.password.empty());

        // Clears the posted join, so the icon click below is tested on its own.
        rest();
        // Cancelling the prompt that the icon still raises posts nothing.
        m_prompt->cancel = true;
        clickCell(1, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
        QVERIFY(boxesAnswered());
        QCOMPARE(m_prompt->labels, QStringList{"Please input Harbour Cafe password"});
        expectJob(0);
    }

    // The linked row shows the disconnect icon and clears the others; its click leaves.
    void disconnectIcon()
    {
        showAPList({group("Terrace Marina", "WPA2-PSK", 0), group("Harbour Cafe", "NONE", -1)});
        // Selecting a row not linked shows the connect icon on it.
        clickCell(1, CWiFiAPExchangeSet::AP_ITEM_SSID);
        QCOMPARE(iconImage(connectionIcon(1)), statusImage(7));
        // Selecting the linked row clears the other row's icon and gives the linked row the
        // disconnect icon; selection alone posts nothing.
        clickCell(0, CWiFiAPExchangeSet::AP_ITEM_RSSI);
        QVERIFY(connectionIcon(1).isNull());
        QCOMPARE(iconImage(connectionIcon(0)), statusImage(8));
        expectJob(0);

        // The disconnect icon posts a client-connect job without a prompt, with security NONE and
        // no password.
        clickCell(0, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
        QCOMPARE(m_prompt->labels, QStringList());
        expectJob(WIFI_CFG_CLIENT_CONNECT);
        const SClintAPCntData request = m_window->wifiJobEngine().clientAPCntData();
        QCOMPARE(QString::fromStdString(request.ssid), QString("#72904%+*K318D?"));
        QCOMPARE(QString::fromStdString(request.security), QString("NONE"));
        QVERIFY(request.password.empty());
        QVERIFY(connectionIcon(0).isNull());
    }

    // Apply acts only while connected and in state 5; a form fault is named and the engine rests.
    void applyNeedsTheDevice()
    {
        // Starts disconnected, with a valid AP form on the page.
        m_ui->btnCommConnt->setChecked(false);
        wifi().update([this](SCmdProcData& s) {
            s.opMode = WIFI_OP_MODE_ACCESS_POINT;
            s.apSettings = m_wifi.apSettings;
            put(s.apSettings.ssid, "AIS-SIM-0002");
            put(s.apSettings.security, "WPA2-PSK");
        });
        m_window->view()->updateWiFiDisp();
        m_ui->edtWifiCfgSSID->setText("Quayside");
        m_ui->chbxWiFiCfgPasswordNone->setChecked(true);
        m_ui->cbbxWifiCfgChannel->setCurrentIndex(3);
        m_ui->edtWifiCfgIPAddress->setText("192.168.20.1");
        m_ui->edtWifiCfgSubnetMask->setText("255.255.255.0");
        m_ui->edtWiFiCfgPort->setText("2001");
        // A query already running, to check that refused clicks leave it running.
        wifi().update([](SCmdProcData& s) {
            s.mainState = WIFI_MAIN_RUN_JOB;
            s.cfgType = WIFI_CFG_QUERY;
        });

        // In configuration but not connected: Apply does nothing.
        device().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
        m_ui->btnWiFiCfgApply->click();
        // Connected but in another detect state: Apply also does nothing, shows no box, and the
        // running query stays.
        device().getSentenceHandle().setDevDetectState(DEV_STATE_SYSTEM_DATA_END);
        m_ui->btnCommConnt->setChecked(true);
        m_ui->btnWiFiCfgApply->click();
        QCOMPARE(wifi().snapshot().mainState, int(WIFI_MAIN_RUN_JOB));
        QCOMPARE(m_boxes->texts, QStringList());

        // Connected and in configuration: Apply posts an AP setup job once the identity question
        // is answered.
        device().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
        m_ui->btnWiFiCfgApply->click();
        expectJob(WIFI_CFG_AP_SETUP);
        // Posted, it holds the link: Apply again is refused until it has run.
        m_ui->btnWiFiCfgApply->click();
        QVERIFY(boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{"Wi-Fi setting is in progress!\nPlease wait a moment."});
        expectJob(WIFI_CFG_AP_SETUP);

        // With the job cleared and the SSID empty, the form check names the fault in a box and
        // nothing is posted.
        rest();
        m_boxes->reset();
        m_ui->edtWifiCfgSSID->clear();
        m_ui->btnWiFiCfgApply->click();
        QVERIFY(boxesAnswered());
        QCOMPARE(m_boxes->texts, QStringList{"The wireless network must have a name(SSID)."});
        QCOMPARE(m_boxes->titles, QStringList{"Wi-Fi Configuration"});
        expectJob(0);

        // Disconnected and back in the initial state; init restores both for the next case.
        m_ui->btnCommConnt->setChecked(false);
        device().getSentenceHandle().setDevDetectState(DEV_STATE_INITIAL);
    }

    void noPasswordBoxKeepsThePassword()
    {
        // Starts with the box unchecked and a password typed.
        m_ui->chbxWiFiCfgPasswordNone->setChecked(false);
        m_ui->edtWiFiCfgPassword->setText("harbour-2026");
        // Checking None empties the field and disables it.
        m_ui->chbxWiFiCfgPasswordNone->click();
        QVERIFY(m_ui->edtWiFiCfgPassword->text().isEmpty());
        QVERIFY(!m_ui->edtWiFiCfgPassword->isEnabled());
        // Unchecking brings back the text that was typed before.
        m_ui->chbxWiFiCfgPasswordNone->click();
        QCOMPARE(m_ui->edtWiFiCfgPassword->text(), QString("harbour-2026"));
        QVERIFY(m_ui->edtWiFiCfgPassword->isEnabled());
    }

    void factoryResetAsks()
    {
        // Declining the box posts nothing; accepting it posts a factory reset job.
        m_boxes->answer = QMessageBox::No;
        m_ui->btnWiFiFactoryReset->click();
        QVERIFY(boxesAnswered());
        QCOMPARE(m_boxes->titles, QStringList{"Wi-Fi Factory Reset"});
        expectJob(0);
        m_boxes->answer = QMessageBox::Yes;
        m_ui->btnWiFiFactoryReset->click();
        QVERIFY(boxesAnswered());
        expectJob(WIFI_CFG_FACTORY_RESET);
    }

    void refreshAndAdvancedToggle()
    {
        // Refresh posts a scan job with no box.
        m_ui->btnWiFiCfgClientRefresh->click();
        expectJob(WIFI_CFG_CLIENT_SCAN);
        QCOMPARE(m_boxes->texts, QStringList());

        // The toggle inverts whichever state the section is in, so the check does not depend on
        // earlier cases.
        const bool shown = !m_ui->lblWiFiFactoryResetTitle->isHidden();
        m_ui->btnWiFiAdvConfigDisp->click();
        QCOMPARE(m_ui->lblWiFiFactoryResetTitle->isHidden(), shown);
        QCOMPARE(m_ui->btnWiFiFactoryReset->isHidden(), shown);
        // The button's text names the action that is not shown: more text once hidden, hide text
        // once shown.
        QCOMPARE(m_ui->btnWiFiAdvConfigDisp->text(), shown ? m_window->view()->msgText().advMoreText
                                                            : m_window->view()->msgText().advHideText);
        m_ui->btnWiFiAdvConfigDisp->click();
        QCOMPARE(m_ui->lblWiFiFactoryResetTitle->isHidden(), !shown);
    }
};

// Builds the application and runs initTestCase, then each private slot with init before it, then
// cleanupTestCase.
QTEST_MAIN(TestMainWindowWiFi)
#include "tst_mainwindowwifi.moc"
