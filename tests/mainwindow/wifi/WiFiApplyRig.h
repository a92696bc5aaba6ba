#pragma once

#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include "LogCapture.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <QClipboard>
#include <QScopeGuard>
#include <QTextCodec>
#include <QtTest>
#include <memory>

using namespace WiFiScope;


// What the user does on the Wi-Fi page in a row.
enum ACTION : int
{
    SET_IP,       // the access point's address, then Apply
    SET_SSID,     // typed, then Apply
    SET_PASSWORD, // typed, then Apply
    SET_CHANNEL,  // chosen from the list, then Apply
    TICK_NONE,    // the no-password box, then Apply
    APPLY_ONLY,
    FLIP_SWITCH,  // the Wi-Fi switch, answered Yes
    CHOOSE_CLIENT,
    FACTORY_RESET,
    NONE_TWICE_SET_PORT, // the no-password box clicked twice, the port typed, then Apply
    PASTE_PASSWORD,      // pasted over the field's text, then Apply
    PASTE_SSID,
};

// The read-back that ends every chain: the twelve queries.
inline const QByteArrayList ReadBack = {"AT+WLANEN",   "AT+OPMODE",  "AT+APSSID", "AT+SECMODE", "AT+PSK",     "AT+SYSIPSET",
                                        "AT+TCPPORT",  "AT+APCHAN",  "AT+VER",    "AT+SYSIP",   "AT+DHCPDEN", "AT+DHCPCEN"};

inline QByteArrayList applied(const QByteArrayList& settings)
{
    return settings + QByteArrayList{"AT+WAPPLY"} + ReadBack;
}

inline const QByteArrayList NewAddress = applied({"AT+SYSIPSET=192.168.10.9,255.255.255.0"});

inline QStringList value(const QByteArray& query, const QByteArray& text)
{
    return {"--wifi-value", query + '=' + text};
}

inline QStringList refuse(const QByteArray& line)
{
    return {"--wifi-refuse", line};
}

inline const QString NotTaken = "The Wi-Fi module did not take these settings:\n";

// A field's text, or "|" and its placeholder where that speaks in its place.
inline QString shown(const QString& text, const QString& placeholder)
{
    return text.isEmpty() && !placeholder.isEmpty() ? '|' + placeholder : text;
}

// Wi-Fi Apply and the page's other setting actions against the simulated module: the window
// on a simulator, the page's fields, what the module received and what the window said. The
// desktop's locale is not UTF-8 here: nothing of the module's bytes may depend on it.
class WiFiApplyRig
{
protected:
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    QTextCodec* m_locale = nullptr;
    Ui::AisConfiguration* m_ui = nullptr;

    AisConfiguration& window() { return m_rig.window(); }
    CWiFiConfig& wifi() { return m_rig.device().getWiFiConfig(); }

    // Connected and detected with the power question answered Ok, the module read, the Wi-Fi
    // page shown unless asked not to; later questions are answered Yes.
    bool connectAndRead(const QStringList& simArguments, bool openWiFiPage = true)
    {
        m_boxes->reset();
        if (!m_rig.connectSim(2, simArguments))
            return false;
        m_ui = m_rig.ui();
        if (!m_ticks.detectFrom(WindowSimRig::Start) || !m_ticks.tickUntilRest())
            return false;
        if (!openWiFiPage) {
            m_boxes->reset(QMessageBox::Yes);
            return m_ticks.atRest();
        }
        window().updateCurPageDisp(6);
        m_boxes->reset(QMessageBox::Yes);
        return m_ui->tbwgMain->currentWidget() == m_ui->tabMainWiFi && m_ticks.atRest();
    }

    // The AT lines the simulator received since the mark (WindowSimRig::sentMark()).
    QByteArrayList atLinesSince(int mark) { return WindowSimRig::startingWith(m_rig.sentSince(mark), "AT+"); }

    // The lines among them that write: every line but a query.
    static QByteArrayList writesAmong(const QByteArrayList& lines)
    {
        QByteArrayList writes;
        for (const QByteArray& line : lines) {
            const bool query = line.startsWith("$PQLX,Q,") || line.startsWith("$AIAIQ,") || line.startsWith("!AIAIQ,")
                               || line.startsWith("$PTST,");
            if (!query)
                writes << line;
        }
        return writes;
    }

    // The boxes titled as given, by default the warnings.
    QStringList warnings(const QStringList& titles = {"Warning"}) const
    {
        QStringList said;
        for (int i = 0; i < m_boxes->texts.size(); ++i) {
            if (titles.contains(m_boxes->titles.value(i)))
                said << m_boxes->texts[i];
        }
        return said;
    }

    void paste(QLineEdit* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }

    QMap<QString, QString> page()
    {
        const QComboBox* channel = m_ui->cbbxWifiCfgChannel;
        const Qt::CheckState none = m_ui->chbxWiFiCfgPasswordNone->checkState();
        const QLabel* note = m_ui->lblWiFiCfgSecurityNote;
        const auto edit = [](const QLineEdit* field) { return shown(field->text(), field->placeholderText()); };
        return {
            {"ssid", edit(m_ui->edtWifiCfgSSID)},
            {"ssidLabel", m_ui->lblWiFiStatusSSIDValue->text()},
            {"password", edit(m_ui->edtWiFiCfgPassword)},
            {"none", none == Qt::Checked ? "checked" : none == Qt::Unchecked ? "unchecked" : "half"},
            {"note", note->isHidden() ? QString() : note->text()},
            {"channel", channel->currentIndex() < 0 ? '|' + channel->placeholderText() : channel->currentText()},
            {"ip", edit(m_ui->edtWifiCfgIPAddress)},
            {"mask", edit(m_ui->edtWifiCfgSubnetMask)},
            {"port", edit(m_ui->edtWiFiCfgPort)},
            {"radios", m_ui->rdbWiFiAccessPoint->isChecked() ? "ap" : m_ui->rdbWiFiClient->isChecked() ? "client"
                                                                                                        : "none"},
            {"switch", window().view()->wifiEnableSwitch()->isActive() ? "on" : "off"},
            {"switchSays", window().view()->wifiEnableSwitch()->findChild<QLabel*>()->text()},
            {"form", m_ui->wgWifiConfiguration->isEnabled() ? "open" : "grey"},
        };
    }

    // "name=value" pairs of the page; the names not given are not compared.
    void comparePage(const QStringList& expected)
    {
        const QMap<QString, QString> actual = page();
        for (const QString& pair : expected) {
            const QString name = pair.section('=', 0, 0);
            QVERIFY2(actual.contains(name), qPrintable(name));
            QCOMPARE(name + '=' + actual.value(name), pair);
        }
    }

    void act(int action, const QString& text)
    {
        switch (action) {
        case SET_IP:
            m_ui->edtWifiCfgIPAddress->clear();
            QTest::keyClicks(m_ui->edtWifiCfgIPAddress, text);
            break;
        case SET_SSID:
            m_ui->edtWifiCfgSSID->clear();
            QTest::keyClicks(m_ui->edtWifiCfgSSID, text);
            break;
        case SET_PASSWORD:
            m_ui->edtWiFiCfgPassword->clear();
            QTest::keyClicks(m_ui->edtWiFiCfgPassword, text);
            break;
        case SET_CHANNEL:
            m_ui->cbbxWifiCfgChannel->setCurrentIndex(m_ui->cbbxWifiCfgChannel->findText(text));
            break;
        case TICK_NONE:
            m_ui->chbxWiFiCfgPasswordNone->click();
            break;
        case FLIP_SWITCH:
            window().view()->wifiEnableSwitch()->setSwitch(true, true); // as a click on the knob
            return;
        case CHOOSE_CLIENT:
            m_ui->rdbWiFiClient->click();
            return;
        case FACTORY_RESET:
            m_ui->btnWiFiFactoryReset->click();
            return;
        case NONE_TWICE_SET_PORT: {
            // The box and its note follow each click, and come back where they were.
            const QMap<QString, QString> before = page();
            QCheckBox* none = m_ui->chbxWiFiCfgPasswordNone;
            // On the box itself: the row is wider than the box and its label.
            QStyleOptionButton option;
            option.initFrom(none);
            const QPoint box = none->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, none).center();
            QTest::mouseClick(none, Qt::LeftButton, {}, box);
            comparePage({before.value("none") == "checked" ? "none=unchecked" : "none=checked", "note="});
            QTest::mouseClick(none, Qt::LeftButton, {}, box);
            comparePage({"none=" + before.value("none"), "note=" + before.value("note"),
                         "password=" + before.value("password")});
            m_ui->edtWiFiCfgPort->clear();
            QTest::keyClicks(m_ui->edtWiFiCfgPort, text);
            break;
        }
        case PASTE_PASSWORD:
            paste(m_ui->edtWiFiCfgPassword, text);
            break;
        case PASTE_SSID:
            paste(m_ui->edtWifiCfgSSID, text);
            break;
        }
        QTest::mouseClick(m_ui->btnWiFiCfgApply, Qt::LeftButton);
    }

    void startCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-15"));
    }

    void endCase() { QTextCodec::setCodecForLocale(m_locale); }

    void endRow()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
    }
};
