#pragma once

#include "device/CCommSpacesManage.h"
#include "device/DeviceQueryPlan.h"
#include "device/DeviceSentences.h"
#include "device/DeviceSettings.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "ui_AisConfiguration.h"

#include "WindowSimRig.h"

#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Program Device through the window on the simulated transponder: the device read with its
// Configuration page open, the button pressed and its boxes answered as a user would, and what
// the page then shows.
class ProgramDeviceRig
{
protected:
    static constexpr int WaitMs = WindowSimRig::WaitMs;

    WindowSimRig m_rig;
    // Made with the test object, after the application.
    std::unique_ptr<BoxAnswerer> m_boxes = std::make_unique<BoxAnswerer>();
    AisConfiguration* m_window = nullptr;
    Ui::AisConfiguration* m_ui = nullptr;
    int64_t m_now = WindowSimRig::Start;

    CAisSentenceHandle& handle() { return m_rig.handle(); }
    CSensorConfig& shown() { return handle().getShownConfig(); }

    // Whether the field shows a value as not read: nothing the user could take for the device's.
    static bool showsNotRead(QWidget* field)
    {
        const QString notRead = QStringLiteral("N/A");
        if (const auto* list = qobject_cast<QComboBox*>(field))
            return list->currentIndex() == -1 && list->placeholderText() == notRead;
        if (const auto* spin = qobject_cast<QSpinBox*>(field))
            return spin->text() == notRead;
        if (const auto* check = qobject_cast<QCheckBox*>(field))
            return check->checkState() == Qt::PartiallyChecked;
        const auto* edit = qobject_cast<QLineEdit*>(field);
        return edit && edit->text().isEmpty() && edit->placeholderText() == notRead;
    }

    // The fields of the Configuration page that show the model's values.
    static QStringList valueFields(int model)
    {
        QStringList fields{"edtCfgShipName",       "edtCfgCallSign",       "edtCfgMmsi",     "cbbxCfgVesselType",
                           "spbxCfgVslDimA",       "spbxCfgVslDimB",       "spbxCfgVslDimC", "spbxCfgVslDimD",
                           "cbbxCfgDscMonitoring", "cbbxCfgGpsUpdateRate", "cbbxCfgGpsMode", "cbbxCfgAlrSentence",
                           "cbbxCfgNmea1Input",    "cbbxCfgNmea1Output"};
        if (model == 1)
            fields << "cbbxCfgNmea2Input" << "cbbxCfgNmea2Output";
        else
            fields << "cbbxCfgNMEADevInst" << "chbxCfgMsg27";
        return fields;
    }

    // Connected, identified and read, the Configuration page open. The Q-375's power question
    // is answered No: its pages then open without waiting for the Wi-Fi module.
    bool readDevice(int model, const QStringList& simArguments = {})
    {
        m_boxes->reset(QMessageBox::No);
        if (!m_rig.connectSim(model, simArguments))
            return false;
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_now = WindowSimRig::Start;
        if (!m_rig.detect(&m_now) || !m_rig.boxesAnswered())
            return false;
        m_window->updateCurPageDisp(1);
        return m_ui->tbwgMain->currentWidget() == m_ui->tabMainConfiguration;
    }

    // Connected with the replies of the kinds held back: true once the read after Connect has
    // sent its system-data query, the device's model known. Boxes are answered No.
    bool connectHeld(int model, const QByteArrayList& held)
    {
        if (!m_rig.start(model))
            return false;
        m_window = &m_rig.window();
        m_ui = m_rig.ui();
        m_boxes->reset(QMessageBox::No);
        if (!replyHold(held, true) || !m_rig.pressConnect())
            return false;
        m_rig.tickAt(m_now);
        if (!m_rig.awaitProbeAnswered())
            return false;
        m_rig.tickAt(m_now += 5);
        return QTest::qWaitFor([&] { return m_rig.receivedCount("$PTST,,,,,16*") == 1; }, WaitMs);
    }

    void typeName(const QString& name)
    {
        m_ui->edtCfgShipName->selectAll();
        QTest::keyClicks(m_ui->edtCfgShipName, name);
    }

    // The line beside Connect for a device that answers slowly.
    QString slowNote() const
    {
        return m_window->view()->msgText().slowDevice.arg(AisConfiguration::ReadAnswerLimitSeconds);
    }

    // Pressed, and the box it opened, its question or a refusal, answered with the button and
    // acted on; once the device has said who it is, the series is queued.
    void programDevice(QMessageBox::StandardButton answer)
    {
        m_boxes->reset(answer);
        QTest::mouseClick(m_ui->btnCfgProgramDev, Qt::LeftButton);
        QVERIFY(m_rig.boxesAnswered());
        (void)QTest::qWaitFor([&] { return !m_window->isAskingIdentity(); }, WaitMs);
    }

    // The replies of the kinds held back, or let go in the order they were made.
    bool replyHold(const QByteArrayList& kinds, bool on)
    {
        for (const QByteArray& kind : kinds) {
            if (!m_rig.sim().commandTaken("reply-hold " + kind + (on ? " on" : " off")))
                return false;
        }
        return true;
    }

    // A sentence as logged, without its checksum and line end.
    static QByteArray withoutChecksum(const QByteArray& line)
    {
        const int star = line.lastIndexOf('*');
        return star < 0 ? line : line.left(star);
    }

    // A question of the window's to the model: a line of its query set or the probe, or the
    // switch back to NMEA mode that goes before a probe. Nothing that sets a value.
    static bool isQuery(int model, const QByteArray& line)
    {
        std::vector<std::string> queries =
            DeviceQuery::querySet(MACHINE_TYPE(model), QUERY_CLOSING_NUMBER, false);
        queries.push_back(DeviceSentence::versionQuery());
        const QByteArray bare = withoutChecksum(line);
        const auto asked = [&bare](const std::string& query) {
            return withoutChecksum(QByteArray::fromStdString(query)) == bare;
        };
        return std::any_of(queries.begin(), queries.end(), asked) || bare == "$PDBG,163,0,,,,,,";
    }

    // Ticks at the second, as often as it takes, until the predicate holds.
    bool tickUntil(int64_t second, const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&] {
                m_rig.tickAt(second);
                return done();
            },
            WaitMs);
    }

    // Ticks each second after m_now up to the last while the predicate does not hold, then at
    // the second reached as often as it takes; m_now is that second. No tick after it holds.
    bool tickThrough(int64_t last, const std::function<bool()>& done)
    {
        while (m_now < last && !done())
            m_rig.tickAt(++m_now);
        return done() || tickUntil(m_now, done);
    }

    // Sentences leave in order: once this one arrived, everything queued before it has too.
    bool sendMarker()
    {
        const QByteArray marker = "$PTST,,,,,77*";
        const int before = m_rig.receivedCount(marker);
        return m_window->sendPTSTSentToCommPort(77)
               && QTest::qWaitFor([&] { return m_rig.receivedCount(marker) > before; }, WaitMs);
    }

    // Where the page differs from this: every value field of the model shows not read exactly
    // when listed, the closed ones are not open to the user, and the Message 27 switch's second
    // line says why while it is closed. Empty when it does not differ.
    QStringList pageDifferences(int model, const QStringList& unread, const QStringList& closed)
    {
        QStringList differences;
        for (const QString& name : valueFields(model)) {
            auto* field = m_window->findChild<QWidget*>(name);
            if (showsNotRead(field) != unread.contains(name))
                differences << name + (unread.contains(name) ? " shows a value" : " shows not read");
            if (field->isEnabled() == closed.contains(name))
                differences << name + (field->isEnabled() ? " is open" : " is closed");
        }
        const bool saysWhy = m_ui->chbxCfgMsg27->text().contains(QLatin1Char('\n'));
        if (model == 2 && saysWhy != closed.contains("chbxCfgMsg27"))
            differences << "the Message 27 switch " + QString(saysWhy ? "says why it is closed" : "does not say why");
        return differences;
    }
};
