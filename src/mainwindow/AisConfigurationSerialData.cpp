#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/files/WholeFileWrite.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"

#include <QMessageBox>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

} // namespace

void AisConfiguration::onEnableLogSwitch()
{
    QAbstractButton* button = m_ui->btnEnableLog;
    QTextBrowser* view = m_ui->txbwSerialRx;
    const SMsgTextResource& text = m_view->msgText();
    if (button->text() == text.startLogText) {
        button->setText(text.stopLogText);
        view->setReadOnly(true);
        view->setEnabled(false);
        msgAutoScroll(view);
    } else {
        button->setText(text.startLogText);
        view->setReadOnly(false);
        view->setEnabled(true);
    }
}

void AisConfiguration::onClearLog()
{
    m_logViewFeeder.clear();
    m_ui->txbwSerialRx->clear();
    m_serialLogBuffer.clear();
}

void AisConfiguration::onCommRxLogMsg(void* transport, QString text)
{
    // The button's text is the logging state.
    const bool logging = m_ui->btnEnableLog->text() == m_view->msgText().stopLogText;
    if (logging) {
        // Emptied whole at the cap, never trimmed.
        if (m_serialLogBuffer.size() > SerialLogCap) {
            m_serialLogBuffer.clear();
            m_logViewFeeder.clear();
            m_ui->txbwSerialRx->clear();
        }
        // Room for the whole cap at once: a flood never waits for the record to be copied as it
        // grows.
        if (m_serialLogBuffer.isEmpty())
            m_serialLogBuffer.reserve(SerialLogCap + 1);
        // The text holds one character per received byte: back to the bytes as they came.
        m_serialLogBuffer += text.toLatin1();
    }
    // Only the link's kind kept at its adoption is asked: the transport may be gone by now.
    if (m_commSpaces->getDeviceComm().getLinkType(transport) != COMM::COMM_TYPE_SERIAL)
        return;
    // Cut while logging is off too: logging goes on at a line's own start, not after half a line
    // of what came before.
    recomposeLogMsgForNewLine(&text);
    if (logging && !text.isEmpty())
        m_logViewFeeder.append(CLogLineCutter::shown(text));
}

void AisConfiguration::showSerialText(const QString& text)
{
    m_ui->txbwSerialRx->insertPlainText(text);
    msgAutoScroll(m_ui->txbwSerialRx);
}

void AisConfiguration::recomposeLogMsgForNewLine(QString* text)
{
    m_logLineCutter.recompose(text);
}

void AisConfiguration::msgAutoScroll(QTextBrowser* view)
{
    if (!view)
        return;
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
}

void AisConfiguration::onSaveLog()
{
    if (m_serialLogBuffer.isEmpty())
        return;
    const auto save = [this](const QString& name) {
        if (name.isEmpty())
            return;
        // Every byte as it came, zero bytes included, up to the moment the name was chosen.
        QString reason;
        if (!FileWrite::writeWhole(name, m_serialLogBuffer, &reason)) {
            reportLogNotSaved(name, reason);
            return;
        }
        const SMsgTextResource& text = m_view->msgText();
        showMsgBox(MSG_BOX_INFORMATION, text.information, text.logSaved.arg(name),
                   QMessageBox::Ok, QMessageBox::Ok);
    };
    m_boxes.askSaveFileName(tr("Save Log File"), QStringLiteral("."), tr("Log Files(*.txt)"), QStringLiteral("txt"),
                            save);
}

void AisConfiguration::reportLogNotSaved(const QString& name, const QString& reason)
{
    Log()->dbgPrintf(DBG_ERROR, "onSaveLog", 0, "%s not saved: %s", name.toUtf8().constData(),
                     reason.toUtf8().constData());
    const SMsgTextResource& text = m_view->msgText();
    showMsgBox(MSG_BOX_WARNING, text.warning, text.logNotSaved.arg(name, reason), QMessageBox::Ok,
               QMessageBox::NoButton);
}

void AisConfiguration::onSendCommand()
{
    Log()->dbgPrintf(DBG_CONTROL, "onSendCommand", 0, "%s", "Serial data send command clicked");
    // A line typed while a Wi-Fi job asks who answers would reach the device before the job
    // starts on its answer (a switch typed by hand, then the job's lines): it waits, as the
    // other actions do.
    if (isCheckingForWiFiJob() && refusedWhileAnswering(m_view->msgText().information))
        return;
    // Whatever its length: the facade refuses, with a log line, what a package cannot carry.
    QByteArray command = m_ui->edtSendCommand->text().toLocal8Bit();
    command += "\r\n";
    m_commSpaces->sendCommand(command.constData(), command.size());
}
