#include "mainwindow/AisConfiguration.h"

#include "codec/records/ShipTable.h"
#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "support/PortalTime.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "model/tables/CTargetExchangeSet.h"
#include "support/Singleton.h"
#include "support/SysConfig.h"
#include "support/SysDebug.h"

#include <utility>
#include "ui_AisConfiguration.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>
#include <ctime>
#include <utility>

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// Upper case in place; the cursor stays where the user left it.
void setUpperCaseText(QLineEdit* field, const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == field->text())
        return;
    const int cursor = field->cursorPosition();
    field->setText(upper);
    field->setCursorPosition(cursor);
}

} // namespace

void AisConfiguration::configureActionConnections()
{
    connect(m_ui->btnWinCtrlClose, &QAbstractButton::clicked, this, &AisConfiguration::onClose);
    connect(m_ui->btnWinCtrlMin, &QAbstractButton::clicked, this, &AisConfiguration::onMinimized);
    connect(m_ui->btnThemeFunHelp, &QAbstractButton::clicked, this, &AisConfiguration::onHelpClick);
    connect(m_commSpaces, &CCommSpaces::signalCommDataDeleted, this, &AisConfiguration::onConntDeleted);
    connect(m_commSpaces, &CCommSpaces::signalCommOpenFailed, this, &AisConfiguration::onConntOpenFailed);
    connect(m_ui->edtCfgShipName, &QLineEdit::textEdited, this, &AisConfiguration::onShipNameToUpper);
    connect(m_ui->edtCfgCallSign, &QLineEdit::textEdited, this, &AisConfiguration::onCallSignToUpper);
    connect(m_ui->btnMmsiHelp, &QAbstractButton::clicked, this, &AisConfiguration::onMmsiHelpClick);
    connect(m_ui->btnCfgAdvancedConfDisp, &QAbstractButton::clicked, this, &AisConfiguration::onCfgAdvConfigChanged);
    connect(m_ui->btnDiagRefresh, &QAbstractButton::clicked, this, &AisConfiguration::onRefreshDiagnostics);
    connect(m_ui->btnEnableLog, &QAbstractButton::clicked, this, &AisConfiguration::onEnableLogSwitch);
    connect(m_ui->btnClearLog, &QAbstractButton::clicked, this, &AisConfiguration::onClearLog);
    connect(m_ui->btnSaveToFile, &QAbstractButton::clicked, this, &AisConfiguration::onSaveLog);
    connect(m_ui->btnSendCommand, &QAbstractButton::clicked, this, &AisConfiguration::onSendCommand);
}

void AisConfiguration::onConntDeleted()
{
    Log()->dbgPrintf(DBG_INFO, "onConntDeleted", 0, "%s", "Communication was disconnected");
    // Still asked for, with no other reason for its end: the link went by itself. Said once the
    // window has gone back, as is a setting job it cut off.
    const bool disconnected = !m_ui->btnCommConnt->isChecked();
    const bool lost = !disconnected && m_linkEndNote.isEmpty();
    const QString port = m_view->serialPortComboBox().currentText();
    const QString wifiCut = m_wifiEngine->cutByLostLink();
    // Pulled while the device was in its module's mode, or may have been: it may be there still.
    const bool mayBeInModuleMode = m_wifiEngine->holdsDevice() || m_wifiEngine->mayBeInModuleMode();
    if (lost)
        m_wifiEngine->keepModuleModeCauseAcrossLoss();
    const QList<CWiFiJobEngine::SNote> wifiNotes = m_wifiEngine->takeNotes();
    m_ui->btnCommConnt->setChecked(false);
    onCommConntStatusChange();
    m_ui->btnCommConnt->setEnabled(true);
    // The log buffer stays for saving; a line held for its end never gets it from this link.
    m_logViewFeeder.clear();
    m_logLineCutter = CLogLineCutter();
    m_ui->txbwSerialRx->clear();

    // What the read-back's answer showed is known, though its outcome was still awaited.
    const QString soFar = readBackSoFar();
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    device.initDevConfigInfo();
    m_otherVessels->updateExchangeSet(device.getSensorInfo());
    ShipInitial();
    const bool checking = isAskingIdentity();
    const QString title = writeTitle();
    const bool programming = forgetShownDevice();
    m_detectionWatch.reset();
    const SMsgTextResource& text = m_view->msgText();
    if (lost)
        m_view->updateLinkLostDisp(port, Portal::Time::WallClock(), mayBeInModuleMode);
    if (!m_linkEndNote.isEmpty())
        showMsgBox(MSG_BOX_WARNING, text.warning, std::exchange(m_linkEndNote, QString()), QMessageBox::Ok,
                   QMessageBox::Ok);
    // The user's Disconnect is no loss of the link: the box says which ended it.
    if (programming && checking)
        reportProgramCutOff(title, disconnected ? text.nothingSentDisconnected : text.nothingSentLinkLost);
    else if (programming) {
        QString said = disconnected ? text.programDisconnected : text.programLinkLost;
        if (!soFar.isEmpty())
            said += QLatin1Char('\n') + soFar;
        reportProgramCutOff(title, said);
    }
    if (!wifiCut.isEmpty()) {
        Log()->dbgPrintf(DBG_WARNING, "onConntDeleted", 0, "%s", wifiCut.toUtf8().constData());
        showMsgBox(MSG_BOX_WARNING, text.warning, wifiCut, QMessageBox::Ok, QMessageBox::Ok);
    }
    // What the chain had found before the loss, which its end would have said.
    for (const CWiFiJobEngine::SNote& note : wifiNotes)
        showMsgBox(note.kind, note.title, note.text, QMessageBox::Ok, QMessageBox::Ok);
    if (lost && mayBeInModuleMode) {
        Log()->dbgPrintf(DBG_WARNING, "onConntDeleted", 0, "%s",
                         "The link was lost while the device was, or may have been, in its Wi-Fi module's mode");
        showMsgBox(MSG_BOX_WARNING, text.warning, text.lostInModuleMode, QMessageBox::Ok, QMessageBox::Ok);
    }
}

void AisConfiguration::onConntOpenFailed(const QString& port, const QString& reason)
{
    // Reported just before the link is deleted; said once the window has gone back.
    m_linkEndNote = m_view->msgText().portOpenFail.arg(port, reason);
}

void AisConfiguration::onClose()
{
    close();
}

bool AisConfiguration::isWiFiBusy() const
{
    // The waiting panel counts while the job shows it, whichever page is in front.
    return m_wifiEngine->holdsDevice() || !m_ui->wgWiFiCfgWaiting->isHidden();
}

bool AisConfiguration::closeBoundPassed() const
{
    return m_closeAskedAt && !limitsDeferred()
           && m_seconds.now() - *m_closeAskedAt >= CWiFiJobEngine::LeaveLimitSeconds;
}

void AisConfiguration::closeEvent(QCloseEvent* event)
{
    const SMsgTextResource& text = m_view->msgText();
    if (isProgramming()) {
        event->ignore();
        // Cut off, the series would leave the device with some of the settings and no word of which.
        showMsgBox(MSG_BOX_INFORMATION, text.information, text.programInProgress, QMessageBox::Ok, 0);
        return;
    }
    // A Wi-Fi job that still asks who answers has sent nothing: its answer must not start it
    // once the user has asked to close.
    if (isCheckingForWiFiJob())
        dropWiFiCheck();
    if (!isWiFiBusy() || closeBoundPassed() || m_leaveWarning == LEAVE_WARNING_READ) {
        // The bound passed before the device answered the leave, or the device was left in its
        // module's mode before the close (a close during a job has the jobs' own word): it is
        // not to be taken as back, and the window goes once the user has read so.
        const bool leftHeld = m_wifiEngine->mayBeInModuleMode() && !m_closeAskedAt;
        if ((m_wifiEngine->holdsDevice() || leftHeld) && m_leaveWarning != LEAVE_WARNING_READ) {
            event->ignore();
            if (std::exchange(m_leaveWarning, LEAVE_WARNING_RAISED) == LEAVE_WARNING_RAISED)
                return;
            Log()->dbgPrintf(DBG_WARNING, "closeEvent", 0, "%s",
                             "Closing while the device may be in its Wi-Fi module's mode");
            const bool byHand = m_wifiEngine->moduleModeCause() == CWiFiJobEngine::MODULE_MODE_BY_HAND;
            m_boxes.ask(SMsgBox{MSG_BOX_WARNING, text.warning, byHand ? text.closingByHand : text.leaveUnanswered,
                                QMessageBox::Ok, 0},
                        [this](int) {
                            m_leaveWarning = LEAVE_WARNING_READ;
                            close();
                        });
            return;
        }
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    const int64_t now = m_seconds.now();
    // The device is not left in its module's mode, reporting no position, when the program goes:
    // the job stops here, and the leave goes out first.
    if (!m_closeAskedAt) {
        m_closeAskedAt = now;
        m_closeTaken = m_wifiEngine->stopForClose();
    }
    // Past the bound only on a tick after a suspend, which decides nothing: the next one does.
    const int64_t left = std::max<int64_t>(CWiFiJobEngine::LeaveLimitSeconds - (now - *m_closeAskedAt), 1);
    // A setting job says what the module had taken by then, not that nothing changed.
    const QString said =
        m_closeTaken.isEmpty() ? text.forWork(m_wifiEngine->work()).closing.arg(left)
                               : text.closingAfterTaken.arg(m_closeTaken).arg(left);
    showMsgBox(MSG_BOX_INFORMATION, text.information, said, QMessageBox::Ok, 0);
}

void AisConfiguration::closeWhenDue()
{
    // What the jobs said as they ended (the device may still be in its Wi-Fi setting mode) is
    // read before the window goes with it.
    if (m_closeAskedAt && m_boxes.isIdle() && (!isWiFiBusy() || closeBoundPassed()))
        close();
}

void AisConfiguration::onMinimized()
{
    showMinimized();
}

void AisConfiguration::onHelpClick()
{
    const QString folder = Pattern::Singleton<SysConfig>::Instance()->GetAppPath() + QStringLiteral("Help/");
    const QString path = QStringLiteral("%1%2").arg(folder, QStringLiteral("Manual_EN.pdf"));
    // A missing manual or viewer is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void AisConfiguration::onShipNameToUpper(const QString& text)
{
    setUpperCaseText(m_ui->edtCfgShipName, text);
}

void AisConfiguration::onCallSignToUpper(const QString& text)
{
    setUpperCaseText(m_ui->edtCfgCallSign, text);
}

void AisConfiguration::onMmsiHelpClick()
{
    const SMsgTextResource& text = m_view->msgText();
    showMsgBox(MSG_BOX_INFORMATION, text.mmsiTitle, text.mmsiHelpText, QMessageBox::Ok, QMessageBox::Ok);
}

void AisConfiguration::onCfgAdvConfigChanged()
{
    // Hidden by the page's own state, not by the page being out of sight.
    const bool show = m_ui->lblCfgTransceiver->isHidden();
    m_view->updateAisAdvConfigDisp(show, m_commSpaces->getDeviceComm().getSentenceHandle().getMachineType());
}

void AisConfiguration::onRefreshDiagnostics()
{
    Log()->dbgPrintf(DBG_CONTROL, "onRefreshDiagnostics", 0, "%s", "Diagnostics refresh clicked");
    // A read under way reads the device already: what its answer brought stays. Else refused
    // before anything shown is forgotten: while the answer of one that ended is still awaited,
    // or while a Wi-Fi job holds the link or asks who answers.
    if ((isReading() && !isCheckingForWiFiJob()) || refusedWhileAnswering(m_view->msgText().information)
        || !askDeviceForNmea(m_view->msgText().information))
        return;
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    device.initDevDiagnoseInfo();
    updateShownDeviceDisp();
    // The user's read is read again once more if its text is doubted too, or followed by another.
    m_session.doubtReadAgain = false;
    m_session.unaskedReadAgain = false;
    // The device is read again: a value whose reply does not come is not the last read's.
    (void)startDeviceRead(CSensorConfig::AllValues, std::nullopt);
}

void AisConfiguration::showMsgBox(MSG_BOX_S kind, const QString& title, const QString& text, int buttons,
                                  int defaultButton)
{
    if (!m_view || kind < MSG_BOX_INFORMATION || kind > MSG_BOX_CRITICAL)
        return;
    m_boxes.show(SMsgBox{kind, title, text, buttons, defaultButton});
}
