/*
 * Wires the Wi-Fi page's widgets to handlers that turn clicks into Wi-Fi jobs. A handler logs the
 * click, asks askLinkForWiFiJob whether a job may start, often confirms in an asynchronous box,
 * then posts the job through postWiFiJob. The engine's join request, from clientAPCntData, is
 * shared state. A single click on a list row fills it, and the double click and icon clicks read
 * it. Before a box opens the session generation is kept, so an answer that comes after the device
 * was lost or another was read posts nothing. A refused or declined switch change puts the control
 * back to the module's snapshot.
 */
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/LibraryImage.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"
#include "widgets/WgSelectorSwitch.h"

#include <QMessageBox>
#include <QStandardItem>

using namespace WiFiScope;

namespace {

// Image numbers handed to LibraryImage for the list's connect and disconnect icons.
constexpr int ConnectIcon = 7;
constexpr int DisconnectIcon = 8;

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// The table shows the proxy; its clicks are mapped to the model's own rows.
QModelIndex sourceIndex(const QModelIndex& index, CWiFiAPExchangeSet& table)
{
    // An index from any other model gives an invalid index, which the caller treats as no row.
    if (index.model() == table.proxyModel())
        return table.proxyModel()->mapToSource(index);
    return index.model() == &table ? index : QModelIndex();
}

QStandardItem* rowItem(CWiFiAPExchangeSet& table, int row, CWiFiAPExchangeSet::AP_ITEM_CELL cell)
{
    // A negative column means the table has no such cell, and null is returned.
    const int column = table.getCellSeqIndex(cell);
    return column < 0 ? nullptr : table.item(row, column);
}

// The linked member's index; negative, or 0 for a text that is no number, when none.
int connectStatus(CWiFiAPExchangeSet& table, int row)
{
    QStandardItem* status = rowItem(table, row, CWiFiAPExchangeSet::AP_ITEM_CONNECT_STATUS);
    // For example, a text of "-1" gives -1 (not linked, join offered) and "2" gives 2 (linked,
    // leave offered); a missing cell gives 0.
    return status ? status->text().toInt() : 0;
}

QIcon statusIcon(int image)
{
    return QIcon(QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getWiFiStatusIconPath(image)));
}

} // namespace

void AisConfiguration::connectWiFiActions()
{
    connect(m_view->wifiEnableSwitch(), &WgSelectorSwitch::signalClick, this, &AisConfiguration::onWiFiEnable);
    connect(m_ui->rdbWiFiAccessPoint, &QAbstractButton::clicked, this, &AisConfiguration::onWiFiOPModeChange);
    connect(m_ui->rdbWiFiClient, &QAbstractButton::clicked, this, &AisConfiguration::onWiFiOPModeChange);
    connect(m_ui->btnWiFiCfgApply, &QAbstractButton::clicked, this, &AisConfiguration::onWiFiCfgApply);
    connect(m_ui->chbxWiFiCfgPasswordNone, &QCheckBox::stateChanged, this, &AisConfiguration::onWiFiCfgPassWordChange);
    connect(m_ui->btnWiFiFactoryReset, &QAbstractButton::clicked, this, &AisConfiguration::onFactoryReset);
    connect(m_ui->btnWiFiCfgClientRefresh, &QAbstractButton::clicked, this, &AisConfiguration::onClientRefresh);
    connect(m_ui->tbvwWiFiCfgClient, &QAbstractItemView::doubleClicked, this,
            &AisConfiguration::onClientAPCntDoubleClick);
    connect(m_ui->tbvwWiFiCfgClient, &QAbstractItemView::clicked, this, &AisConfiguration::onGetClintAPListData);
    connect(m_ui->btnWiFiAdvConfigDisp, &QAbstractButton::clicked, this, &AisConfiguration::onWiFiAdvConfigChanged);
}

void AisConfiguration::askBeforeWiFiJob(const SMsgBox& question, WIFI_CFG_TYPE type,
                                        const std::function<void()>& declined)
{
    // The generation at the time the box opens; isStillShown compares it when the answer comes.
    const uint32_t generation = m_session.generation;
    m_boxes.ask(question, [this, generation, type, declined](int answer) {
        // The ticks go on while the box is open: the device may have been lost, or another one
        // read, meanwhile; the job then would run on the next one.
        if (answer != QMessageBox::No && isStillShown(generation) && postWiFiJob(type))
            return;
        // Null for the factory reset, which has no control to put back.
        if (declined)
            declined();
    });
}

void AisConfiguration::confirmWiFiChange(const QString& text, const std::function<void()>& declined)
{
    // The title is the same in every language.
    askBeforeWiFiJob({MSG_BOX_INFORMATION, QStringLiteral("Information"), text, QMessageBox::No | QMessageBox::Yes,
                      QMessageBox::NoButton},
                     WIFI_CFG_MODE_CTRL, declined);
}

void AisConfiguration::askWiFiPassword(const SJoinRequest& request, const std::function<void()>& taken)
{
    const SMsgTextResource& text = m_view->msgText();
    SPasswordPrompt prompt;
    prompt.title = text.inputPasswordTitle;
    // As the list and the form show the module's bytes.
    prompt.label = text.inputPasswordPrompt.arg(QString::fromUtf8(request.ssid.data(), int(request.ssid.size())));
    // An empty string accepts the passphrase; otherwise the rule text gets the typed length, so 5
    // characters gives rule.arg(5).
    prompt.refusal = [rule = text.joinPasswordRule](const QString& typed) {
        return WiFiForm::checkPassphrase(typed) ? QString() : rule.arg(typed.size());
    };
    const uint32_t generation = m_session.generation;
    // A cancelled prompt gives no value and nothing is posted.
    m_boxes.prompt(prompt, [this, generation, request, taken](const std::optional<QString>& typed) {
        if (!typed || !isStillShown(generation))
            return;
        // The network the prompt named, whatever was clicked since.
        SJoinRequest& join = m_wifiEngine->clientAPCntData();
        join = request;
        join.password = typed->toUtf8().toStdString();
        taken();
    });
}

bool AisConfiguration::offersJoin(const SJoinRequest& request)
{
    // An incomplete request is refused with a box, and no job is posted.
    if (request.complete())
        return true;
    const SMsgTextResource& text = m_view->msgText();
    showMsgBox(MSG_BOX_INFORMATION, text.information, text.unjoinable, QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void AisConfiguration::onWiFiEnable()
{
    WgSelectorSwitch* wifiSwitch = m_view->wifiEnableSwitch();
    const bool on = wifiSwitch->isActive();
    Log()->dbgPrintf(DBG_CONTROL, "onWiFiEnable", 0, "WiFi Service clicked:%d", on ? 1 : 0);
    const SMsgTextResource& text = m_view->msgText();
    // Restores the switch from the module's snapshot; it is used both on refusal and when the
    // confirmation is declined.
    const auto putBack = [this] {
        m_view->wifiEnableSwitch()->setActive(m_commSpaces->getDeviceComm().getWiFiConfig().snapshot().wlanEnabled);
    };
    if (askLinkForWiFiJob())
        confirmWiFiChange(on ? text.enableConfirm : text.disableConfirm, putBack);
    else
        putBack();
}

void AisConfiguration::onWiFiOPModeChange()
{
    const bool accessPoint = m_ui->rdbWiFiAccessPoint->isChecked();
    Log()->dbgPrintf(DBG_CONTROL, "onWiFiOPModeChange", 0, "WiFi operation mode clicked, AP:%d, Client:%d",
                     accessPoint ? 1 : 0, m_ui->rdbWiFiClient->isChecked() ? 1 : 0);
    const SMsgTextResource& text = m_view->msgText();
    const auto putBack = [this] {
        m_view->showWiFiOpMode(m_commSpaces->getDeviceComm().getWiFiConfig().snapshot().opMode);
    };
    if (askLinkForWiFiJob())
        confirmWiFiChange(accessPoint ? text.switchToApConfirm : text.switchToClientConfirm, putBack);
    else
        putBack();
}

void AisConfiguration::onWiFiCfgApply()
{
    Log()->dbgPrintf(DBG_CONTROL, "onWiFiCfgApply", 0, "WiFi configuration apply clicked");
    if (!isDeviceShown())
        return;
    // Sent alone, the apply would only restart the module's radio.
    SAPData changed;
    m_view->getWiFiAPData(&changed);
    // Zero held fields means no field was changed.
    if (changed.held == 0) {
        const SMsgTextResource& text = m_view->msgText();
        showMsgBox(MSG_BOX_INFORMATION, text.wifiConfigTitle, text.wifiNothingChanged, QMessageBox::Ok,
                   QMessageBox::NoButton);
        return;
    }
    if (!askLinkForWiFiJob())
        return;
    // checkInputRule shows its own box on a failure, so only the log line and the state change
    // follow here.
    if (checkInputRule()) {
        (void)postWiFiJob(WIFI_CFG_AP_SETUP);
        return;
    }
    Log()->dbgPrintf(DBG_INFO, "onWiFiCfgApply", 0, "Input data check Fail");
    // After a failed check the engine's main state is set to pending.
    m_wifiEngine->setMainState(WIFI_MAIN_PENDING);
}

void AisConfiguration::onWiFiCfgPassWordChange(int state)
{
    QCheckBox* none = m_ui->chbxWiFiCfgPasswordNone;
    // A box that stands for the module's own mode goes from None back to that mode: never on
    // to one the page does not name.
    if (state == Qt::Unchecked && none->isTristate()) {
        none->setCheckState(Qt::PartiallyChecked);
        return;
    }
    m_view->updateWiFiPasswordNone(Qt::CheckState(state));
}

void AisConfiguration::onFactoryReset()
{
    Log()->dbgPrintf(DBG_CONTROL, "onFactoryReset", 0, "WiFi Factory Reset clicked");
    const SMsgTextResource& text = m_view->msgText();
    if (!askLinkForWiFiJob())
        return;
    // Yes is the default button; with no declined action, a No leaves the page as it is.
    askBeforeWiFiJob({MSG_BOX_QUESTION, text.factoryResetTitle, text.factoryResetConfirm,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
                     WIFI_CFG_FACTORY_RESET, nullptr);
}

void AisConfiguration::onClientRefresh()
{
    // The scan job is posted directly; postWiFiJob applies its own refusals.
    Log()->dbgPrintf(DBG_CONTROL, "onClientRefresh", 0, "WiFi AP list refresh clicked");
    (void)postWiFiJob(WIFI_CFG_CLIENT_SCAN);
}

// A double click delivers the click first, which has filled the join request.
void AisConfiguration::onClientAPCntDoubleClick()
{
    SJoinRequest& request = m_wifiEngine->clientAPCntData();
    Log()->dbgPrintf(DBG_CONTROL, "onClientAPCntDoubleClick", 0, "WiFi AP list connect clicked, SSID:%s, SecMode:%s",
                     request.ssid.c_str(), request.security.c_str());
    if (!askLinkForWiFiJob() || !offersJoin(request))
        return;
    // An open network is joined at once, with the password cleared so nothing left from an earlier
    // join goes out.
    if (request.security == "NONE") {
        request.password.clear();
        (void)postWiFiJob(WIFI_CFG_CLIENT_CONNECT);
        return;
    }
    // A secured network waits for a passphrase, and the job is posted only after the prompt's
    // callback.
    askWiFiPassword(request, [this] { (void)postWiFiJob(WIFI_CFG_CLIENT_CONNECT); });
}

// The first click on a row shows its connect or disconnect icon; a click on that icon acts.
void AisConfiguration::onGetClintAPListData(const QModelIndex& index)
{
    SJoinRequest& request = m_wifiEngine->clientAPCntData();
    Log()->dbgPrintf(DBG_CONTROL, "onGetClintAPListData", 0, "WiFi AP List clicked, SSID:%s, SecMode:%s",
                     request.ssid.c_str(), request.security.c_str());
    // A row without data is named in a box; the icons are still put right.
    (void)getClientAPListData(index, &request);

    // Rows are read in the source model's numbering.
    const QModelIndex clicked = sourceIndex(index, m_apExchangeSet);
    if (!clicked.isValid())
        return;
    const int row = clicked.row();
    QStandardItem* connection = rowItem(m_apExchangeSet, row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
    if (!connection)
        return;
    const int status = connectStatus(m_apExchangeSet, row);
    // A click on the connection cell acts only while that row shows an icon; a first click only
    // sets the icon.
    if (clicked.column() == connection->column() && !connection->icon().isNull()) {
        // Clears the icon after posting, whether or not postWiFiJob accepted the job.
        const auto join = [this, row] {
            (void)postWiFiJob(WIFI_CFG_CLIENT_CONNECT);
            if (QStandardItem* icon = rowItem(m_apExchangeSet, row, CWiFiAPExchangeSet::AP_ITEM_CONNECTION))
                icon->setIcon(QIcon());
        };
        // A negative status means not linked. The join always goes through the passphrase prompt
        // from here, whatever the row's security.
        if (status < 0) {
            Log()->dbgPrintf(DBG_INFO, "onGetClintAPListData", 0, "Connect AP");
            if (askLinkForWiFiJob() && offersJoin(request))
                askWiFiPassword(request, join);
            return;
        }
        Log()->dbgPrintf(DBG_INFO, "onGetClintAPListData", 0, "Disconnect");
        // Leaving is sent as a connect job to LeaveSSID with no security and no password.
        request.security = "NONE";
        request.ssid = CWiFiJobEngine::LeaveSSID;
        request.password.clear();
        join();
        return;
    }
    // Only one row shows an icon at a time: every row's icon is cleared before the clicked row's
    // icon is set.
    for (int other = 0; other < m_apExchangeSet.rowCount(); ++other) {
        if (QStandardItem* item = rowItem(m_apExchangeSet, other, CWiFiAPExchangeSet::AP_ITEM_CONNECTION))
            item->setIcon(QIcon());
    }
    // A network that cannot be joined from the list is offered no join; leaving one is.
    if (status >= 0 || request.complete())
        connection->setIcon(statusIcon(status < 0 ? ConnectIcon : DisconnectIcon));
}

void AisConfiguration::onWiFiAdvConfigChanged()
{
    // The advanced part's display is updated from whether the factory reset title is currently
    // hidden.
    m_view->updateWiFiAdvConfigDisp(m_ui->lblWiFiFactoryResetTitle->isHidden());
}
