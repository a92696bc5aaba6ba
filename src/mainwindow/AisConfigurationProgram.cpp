#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "device/DeviceProgramPlan.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/CSixBitValidator.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"
#include "ui_AisConfiguration.h"

#include <QMessageBox>
#include <algorithm>

namespace {

// The row of the page that shows a port rate of the model.
const QLabel* baudRowLabel(const Ui::AisConfiguration& ui, MACHINE_TYPE model, int32_t CSensorConfig::*field)
{
    if (field == &CSensorConfig::nmea1InBaud)
        return ui.lblCfgNmea1Input;
    // The Q-375's second port sits in the first port's output row.
    if (field == &CSensorConfig::nmea2InBaud)
        return model == MACHINE_Q_375 ? ui.lblCfgNmea1Output : ui.lblCfgNmea2Input;
    if (field == &CSensorConfig::nmea1OutBaud)
        return ui.lblCfgNmea1Output;
    return ui.lblCfgNmea2Output;
}

// The widget that names a setting on the page: its row's label, or Message 27's box.
const QWidget* settingTitle(const Ui::AisConfiguration& ui, MACHINE_TYPE model, const DeviceProgram::SSetting& setting)
{
    switch (setting.setting) {
    case DeviceProgram::SETTING_SHIP_NAME:
        return ui.lblCfgShipName;
    case DeviceProgram::SETTING_CALL_SIGN:
        return ui.lblCfgCallSign;
    case DeviceProgram::SETTING_MMSI:
        return ui.lblCfgMmsi;
    case DeviceProgram::SETTING_SHIP_TYPE:
        return ui.lblCfgVesselType;
    case DeviceProgram::SETTING_DIM_A:
        return ui.lblCfgVslDimA;
    case DeviceProgram::SETTING_DIM_B:
        return ui.lblCfgVslDimB;
    case DeviceProgram::SETTING_DIM_C:
        return ui.lblCfgVslDimC;
    case DeviceProgram::SETTING_DIM_D:
        return ui.lblCfgVslDimD;
    case DeviceProgram::SETTING_DSC_MONITOR:
        return ui.lblCfgDscMonitoring;
    case DeviceProgram::SETTING_GPS_UPDATE_RATE:
        return ui.lblCfgGpsUpdateRate;
    case DeviceProgram::SETTING_GPS_DYN_MODEL:
        return ui.lblCfgGpsMode;
    case DeviceProgram::SETTING_ALR:
        return ui.lblCfgAlrSentence;
    case DeviceProgram::SETTING_PORT_BAUD:
        return baudRowLabel(ui, model, setting.baudField);
    case DeviceProgram::SETTING_NMEA2000_INSTANCE:
        return ui.lblCfgNMEADevInst;
    case DeviceProgram::SETTING_MSG27:
        return ui.chbxCfgMsg27;
    }
    return nullptr;
}

// A setting by the page's name for it.
QString settingName(const Ui::AisConfiguration& ui, MACHINE_TYPE model, const DeviceProgram::SSetting& setting)
{
    const QWidget* title = settingTitle(ui, model, setting);
    if (const auto* box = qobject_cast<const QAbstractButton*>(title))
        return box->text();
    const auto* label = qobject_cast<const QLabel*>(title);
    if (!label)
        return QString();
    switch (setting.setting) {
    case DeviceProgram::SETTING_DIM_A:
    case DeviceProgram::SETTING_DIM_B:
    case DeviceProgram::SETTING_DIM_C:
    case DeviceProgram::SETTING_DIM_D:
        return AisConfiguration::tr("Antenna position %1").arg(label->text());
    default:
        return label->text();
    }
}

QString quotedNames(const Ui::AisConfiguration& ui, MACHINE_TYPE model,
                    const std::vector<DeviceProgram::SSetting>& settings)
{
    QStringList names;
    for (const DeviceProgram::SSetting& setting : settings)
        names << AisConfiguration::tr("“%1”").arg(settingName(ui, model, setting));
    return names.join(QStringLiteral(", "));
}

// Empty when nothing is refused.
QString refusalText(const Ui::AisConfiguration& ui, const SMsgTextResource& text, MACHINE_TYPE model,
                    const DeviceProgram::SCheck& check)
{
    switch (check.refusal) {
    case DeviceProgram::REFUSAL_NONE:
        break;
    case DeviceProgram::REFUSAL_SHIP_NAME_BLANK:
        return text.invalidShipNameTip;
    case DeviceProgram::REFUSAL_CALL_SIGN_BLANK:
        return text.invalidCallSignTip;
    case DeviceProgram::REFUSAL_MMSI_RANGE:
        return text.invalidMmsiTip;
    case DeviceProgram::REFUSAL_BAUD_RATE:
        return AisConfiguration::tr("Choose a baud rate for “%1”")
            .arg(baudRowLabel(ui, model, check.baudField)->text());
    case DeviceProgram::REFUSAL_TOO_LONG: {
        std::vector<DeviceProgram::SSetting> texts;
        for (const DeviceProgram::SETTING setting : check.escapedTexts)
            texts.push_back({setting});
        return AisConfiguration::tr("Nothing was sent: with its characters , ! $ * \\ ^ ~ written as ^ and two "
                                    "digits, %1 would make a sentence longer than %2 characters. Use fewer "
                                    "of them.")
            .arg(texts.empty() ? AisConfiguration::tr("the settings") : quotedNames(ui, model, texts))
            .arg(DeviceProgram::MaxSentenceLength);
    }
    case DeviceProgram::REFUSAL_NOT_READ:
        return AisConfiguration::tr("Nothing was sent: these fields were not read from the device. Choose a "
                                    "value for each: %1")
            .arg(quotedNames(ui, model, check.notRead));
    }
    return QString();
}

// Empty when both texts fit what the device stores.
QString unfitText(const Ui::AisConfiguration& ui, const QLineEdit* field)
{
    if (!field)
        return QString();
    const QLabel* label = field == ui.edtCfgShipName ? ui.lblCfgShipName : ui.lblCfgCallSign;
    return AisConfiguration::tr("“%1” takes at most %2 characters of the AIS character set: capital letters, "
                                "digits, space and the signs of that set.")
        .arg(label->text())
        .arg(field->findChild<const CSixBitValidator*>()->limit());
}

} // namespace

void AisConfiguration::onCfgProgramDev()
{
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_CONTROL, "onCfgProgramDev", 0, "ProgramDev clicked");
    CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    if (!isDeviceShown())
        return;
    const QString title = tr("Configuration");
    // Replies to a read under way, a read-back among them, may still be coming: they would count
    // for this read-back. A status exchange is replaced: the read-back asks for the status too.
    if (refusedWhileAnswering(title))
        return;

    const uint32_t generation = handle.deviceGeneration();
    const MACHINE_TYPE model = handle.getMachineType();
    // The page as it is now is what is written and judged, whatever comes meanwhile.
    const CSensorConfig shown = handle.getShownConfig();
    CSensorConfig local;
    local.assign(&shown);
    m_view->getConfigData(&local, model);

    QString refusal = unfitText(*m_ui, m_view->unfitTextField());
    if (refusal.isEmpty()) {
        const DeviceProgram::SCheck check = DeviceProgram::check(model, shown, local);
        refusal = refusalText(*m_ui, m_view->msgText(), model, check);
        showRefusedSettings(check.notRead);
    }
    if (!refusal.isEmpty()) {
        showMsgBox(MSG_BOX_INFORMATION, title, refusal, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QString question = m_view->msgText().deviceConfirmText;
    // An MMSI is set once: a typo would be locked into the transponder.
    if (DeviceProgram::writesMmsi(shown, local))
        question += QStringLiteral("\n\n")
                    + tr("The MMSI %1 is set for the first time: it cannot be changed afterwards.")
                          .arg(m_ui->edtCfgMmsi->text());
    const SMsgBox box{MSG_BOX_QUESTION, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    m_boxes.ask(box, [this, title, generation, readBack = SProgramReadBack{model, shown, local}](int answer) {
        // The ticks go on while the box is open: the device may have been lost, or another one
        // read, meanwhile.
        if (answer != QMessageBox::Yes || !isStillShown(generation) || !askDeviceForNmea(title))
            return;
        startProgramCheck(readBack);
    });
}

bool AisConfiguration::refusedWhileAnswering(const QString& title)
{
    if (!isReading() && !m_commSpaces->getDeviceComm().getSentenceHandle().owesAnswer())
        return false;
    const SMsgTextResource& text = m_view->msgText();
    const QString& said = isCheckingForWiFiJob() ? text.settingInProgress
                          : isProgramming()      ? text.programInProgress
                                                 : text.readInProgress;
    showMsgBox(MSG_BOX_INFORMATION, title, said, QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void AisConfiguration::startProgramCheck(const SProgramReadBack& readBack)
{
    const QString title = tr("Configuration");
    // A read begun while the question was open would take this one's answers.
    if (refusedWhileAnswering(title))
        return;
    // The device behind the port may not be the one that was read: it is asked who it is, and
    // nothing goes before it answers.
    if (startExchange(EXCHANGE_IDENTITY, 0, readBack))
        return;
    const QString& text = m_view->msgText().nothingSentLinkLost;
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "onCfgProgramDev", 0, "%s",
                                                         text.toUtf8().constData());
    showMsgBox(MSG_BOX_WARNING, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void AisConfiguration::onVersionReply()
{
    m_session.versionHeardAt = m_seconds.now();
    if (isAskingIdentity())
        endIdentityCheckIfDone();
}

void AisConfiguration::endIdentityCheckIfDone()
{
    // Another device's answer starts its session: the refresh says so, and reads it.
    if (m_commSpaces->getDeviceComm().getSentenceHandle().deviceGeneration() != m_session.generation)
        return;
    const std::optional<EXCHANGE_END> end = exchangeOutcome();
    if (!end)
        return;
    const int64_t limit = answerLimit(*m_session.read);
    const QString title = writeTitle();
    const std::optional<WiFiScope::WIFI_CFG_TYPE> wifiJob = m_session.read->wifiJob;
    const std::optional<SProgramReadBack> readBack = endExchange(*end);
    if (!readBack && !wifiJob)
        return;
    if (*end == EXCHANGE_ANSWERED) {
        if (readBack)
            sendProgramSeries(*readBack);
        else
            startWiFiJob(*wifiJob);
        return;
    }
    const QString text = *end == EXCHANGE_NOT_SENT
                             ? m_view->msgText().nothingSentLinkLost
                             : tr("Nothing was sent: no device answered on the port within %1 s.").arg(limit);
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "onCfgProgramDev", 0, "%s",
                                                         text.toUtf8().constData());
    if (wifiJob)
        dropCheckedWiFiJob(*wifiJob);
    showMsgBox(MSG_BOX_WARNING, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void AisConfiguration::sendProgramSeries(const SProgramReadBack& readBack)
{
    // A sentence that is not queued does not stop the series: the link is gone then.
    bool linkHeld = true;
    for (const std::string& line : DeviceProgram::plan(readBack.model, readBack.shown, readBack.written))
        linkHeld = queueSentence(line) && linkHeld;
    const uint32_t written = DeviceProgram::writtenValues(readBack.model, readBack.shown, readBack.written);
    // The page keeps what was written until the device's replies are taken over again: the
    // values sent are no longer the user's, and the read-back's answer fills them.
    m_commSpaces->getDeviceComm().getSentenceHandle().getShownConfig().assign(&readBack.written);
    m_view->updateConfigurationInfo(readBack.model);
    // A text no read awaited after its answer has the device read again once more.
    m_session.unaskedReadAgain = false;
    linkHeld = startDeviceRead(written, readBack) && linkHeld;
    if (!linkHeld)
        reportProgramLinkLost();
}

void AisConfiguration::showRefusedSettings(const std::vector<DeviceProgram::SSetting>& settings)
{
    const MACHINE_TYPE model = m_commSpaces->getDeviceComm().getSentenceHandle().getMachineType();
    // Only the Advanced section folds a setting of the model away.
    const auto foldedAway = [this, model](const DeviceProgram::SSetting& each) {
        const QWidget* title = settingTitle(*m_ui, model, each);
        return title && title->isHidden();
    };
    const bool folded = std::any_of(settings.begin(), settings.end(), foldedAway);
    if (folded)
        m_view->updateAisAdvConfigDisp(true, model);
}

AisConfiguration::SReadBackVerdict AisConfiguration::readBackVerdict(const SProgramReadBack& readBack, bool textCertain,
                                                                     bool textRepeated) const
{
    SReadBackVerdict verdict;
    CSensorConfig read = m_commSpaces->getDeviceComm().getSentenceHandle().getCurrentConfig();
    // A system-data text that may not be the read-back's own (one sent again unasked, or the
    // answer to another query) may show what the device held before: a value it shows not as
    // written is not confirmed. So is a value changed that a text shows as written when it says
    // key for key what an earlier one said.
    const uint32_t untakenInText = untakenTextValues(readBack, read);
    verdict.doubted = (textCertain ? 0 : untakenInText)
                      | (textRepeated ? untakenTextValues(readBack, readBack.shown) & ~untakenInText : 0);
    read.awaitValues(verdict.doubted);
    verdict.untaken = DeviceProgram::untaken(readBack.model, readBack.shown, readBack.written, read);
    verdict.unconfirmed = DeviceProgram::unconfirmed(readBack.model, readBack.shown, readBack.written, read);
    return verdict;
}

QStringList AisConfiguration::verdictLines(MACHINE_TYPE model, const SReadBackVerdict& verdict) const
{
    QStringList lines;
    if (!verdict.untaken.empty())
        lines << tr("The device did not take these settings:") + QLatin1Char(' ')
                     + quotedNames(*m_ui, model, verdict.untaken);
    // A value the read-back did not bring, or brought in a form that could not be read,
    // confirms nothing: whether the device took it is not known.
    if (!verdict.unconfirmed.empty())
        lines << tr("The read-back did not confirm these settings:") + QLatin1Char(' ')
                     + quotedNames(*m_ui, model, verdict.unconfirmed);
    return lines;
}

QString AisConfiguration::judgeProgramReadBack(const SProgramReadBack& readBack, EXCHANGE_END end, bool textCertain,
                                               bool textRepeated, MSG_BOX_S* kind)
{
    *kind = MSG_BOX_WARNING;
    // Its queries never reached the device: the device is not to blame, the link is.
    if (end == EXCHANGE_NOT_SENT)
        return m_view->msgText().programLinkLost;
    if (end == EXCHANGE_UNANSWERED)
        return tr("The device did not answer the read-back: it may not have taken the settings.");
    // A doubted value shows as not available, and the device is read again.
    const SReadBackVerdict verdict = readBackVerdict(readBack, textCertain, textRepeated);
    if (verdict.doubted != 0) {
        m_commSpaces->getDeviceComm().getSentenceHandle().doubtValues(verdict.doubted);
        dueReadAgain(READ_AGAIN_AT_ONCE);
    }
    QStringList lines = verdictLines(readBack.model, verdict);
    if (lines.isEmpty()) {
        lines << tr("The device took the settings.");
        *kind = MSG_BOX_INFORMATION;
    }
    const QString outcome = lines.join(QLatin1Char('\n'));
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_INFO, "reportProgramReadBack", 0, "%s",
                                                         outcome.toUtf8().constData());
    return outcome;
}

QString AisConfiguration::readBackSoFar() const
{
    const CAisSentenceHandle& handle = m_commSpaces->getDeviceComm().getSentenceHandle();
    if (!isProgramming() || m_session.read->kind != EXCHANGE_READ || !handle.isReadTextAnswered())
        return QString();
    // The wait for the device's own text is cut: the one in hand may be a relay's, sent again from
    // before the series, and shows no setting refused.
    const SProgramReadBack& readBack = *m_session.read->program;
    return verdictLines(readBack.model, readBackVerdict(readBack, false, handle.isReadTextRepeated()))
        .join(QLatin1Char('\n'));
}

void AisConfiguration::reportProgramLinkLost()
{
    reportProgramCutOff(writeTitle(), m_view->msgText().programLinkLost);
}

QString AisConfiguration::writeTitle() const
{
    // The Wi-Fi jobs' own boxes of a stop or a loss are warnings under this title.
    if (isCheckingForWiFiJob())
        return m_view->msgText().warning;
    return tr("Configuration");
}

void AisConfiguration::reportProgramCutOff(const QString& title, const QString& text)
{
    // Said once: its read-back, if still awaited, says nothing more.
    dropExchange();
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "onCfgProgramDev", 0, "%s",
                                                         text.toUtf8().constData());
    showMsgBox(MSG_BOX_WARNING, title, text, QMessageBox::Ok, QMessageBox::Ok);
}
