#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/about/CAboutForm.h"
#include "resources/ResourceCollections.h"
#include "style/ObjPalette.h"
#include "style/QtObjPalette.h"
#include "ui_AisConfiguration.h"

#include "StartUpFont.h"
#include "StyleSheetHarness.h"
#include "TestEnv.h"

#include <QtTest>
#include <memory>
#include <optional>

namespace {

// Grab file names, indexed by the same page number that updateCurPageDisp takes.
const char* const PageNames[AisConfiguration::PageCount] = {"home",          "configuration", "gps-status",
                                                            "diagnostics",   "other-vessels", "serial-data",
                                                            "wifi"};

// Set AIS_LOOK_GRAB_DIR to keep the grabs for a look by eye.
void keepGrab(const QPixmap& grab, const QString& name)
{
    // An unset or empty variable saves nothing; with it set to /tmp/g, page 0 in the comma row is
    // saved as /tmp/g/home-comma.png.
    const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
    if (!dir.isEmpty())
        grab.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The sheet the given setter composes for a stand-in with the same object name.
template <class Setter>
QString sheetFor(const QWidget* widget, Setter setter)
{
    // A fresh widget with the real widget's object name, so any part of the sheet the setter
    // derives from the name comes out as on the real widget; it is destroyed on return.
    QWidget standIn;
    standIn.setObjectName(widget->objectName());
    setter(&standIn);
    return standIn.styleSheet();
}

QImage asImage(const QPixmap& pixmap)
{
    // Converting to one format lets two images compare pixel by pixel, whatever format each was
    // stored in.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The whole window as the program builds it, with its look applied.
class TestMainWindowLook : public QObject
{
    Q_OBJECT

private:
    // Reset in cleanupTestCase, while the application object made by QTEST_MAIN still exists.
    std::unique_ptr<AisConfiguration> m_window;
    // Non-owning; points into m_window and is only valid while it lives.
    Ui::AisConfiguration* m_ui = nullptr;

    // Every page and the About dialog drawn; the grabs are kept when asked for.
    void drawEverything(AisConfiguration& window, const QString& suffix)
    {
        // The main menu is enabled before any page is drawn, so every grab shows it enabled.
        window.form()->wgMainMenu->setEnabled(true);
        for (int page = 0; page < AisConfiguration::PageCount; ++page) {
            // Each page is made current, then grabbed, which paints it and any sheets it uses.
            window.updateCurPageDisp(page);
            keepGrab(window.grab(), QString::fromLatin1(PageNames[page]) + suffix);
        }
        // The About dialog is found among the window's children; a failing QVERIFY here returns
        // from this helper only, but the failure is still recorded for the slot.
        auto* about = window.findChild<CAboutForm*>();
        QVERIFY(about);
        // Clicking the About button shows the dialog so its grab is a drawn dialog; it is closed
        // again afterwards.
        window.form()->btnThemeFunAbout->click();
        keepGrab(about->grab(), QStringLiteral("about") + suffix);
        about->close();
    }

private slots:
    void initTestCase()
    {
        // Resources are registered and the font is set before the window is built, so its images
        // and font are in place from construction.
        Resources::registerCollections();
        useStartUpFont();
        m_window = std::make_unique<AisConfiguration>();
        m_ui = m_window->form();
    }

    void cleanupTestCase() { m_window.reset(); }

    void noSheetWarning_data()
    {
        // Each row runs the whole build once; true runs it with a decimal comma.
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("C locale") << false;
        QTest::newRow("decimal comma") << true;
    }

    // Every sheet the window and the dialog compose, built and drawn, parses and finds its images.
    void noSheetWarning()
    {
        QFETCH(bool, decimalComma);
        std::optional<TestEnv::ScopedDecimalComma> comma;
        // Copies the current default locale so it can be put back at the end.
        const QLocale previous;
        if (decimalComma) {
            comma.emplace();
            // Rows where no decimal-comma locale can be made are skipped, not failed.
            if (!comma->isActive())
                QSKIP("no locale with a decimal comma could be built");
            // The German locale writes decimals with a comma, so numbers formatted through the
            // default locale come out that way.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        StyleSheetHarness harness;
        // The window is made, shown and drawn inside the lambda, so the harness sees its whole
        // life; it is destroyed when the lambda returns.
        const QStringList failures = harness.check([&] {
            AisConfiguration window;
            window.show();
            drawEverything(window, decimalComma ? QStringLiteral("-comma") : QString());
        });
        // Restored before QCOMPARE, because a failing QCOMPARE returns at once and would skip this
        // line.
        QLocale::setDefault(previous);
        QCOMPARE(failures, QStringList());
    }

    // The map style is applied and then replaced by the transparent sheet.
    void satelliteMapTransparent()
    {
        QWidget* map = m_ui->gpvwSatelliteMap;
        const QString transparent = sheetFor(map, [](QWidget* widget) {
            QtObjPalette::setWidgetTransparentStyle(widget, STYLE_SHEET_COVER_OBJECT);
        });
        const QString mapStyle = sheetFor(map, [](QWidget* widget) { ObjPalette::setSatelliteMapStyle(widget); });
        // The two sheets must differ, otherwise the comparison below could not tell which one was
        // applied last.
        QVERIFY(transparent != mapStyle);
        QCOMPARE(map->styleSheet(), transparent);
        // The home page map must carry the same transparent sheet.
        QCOMPARE(m_ui->gpvwHomeSatelliteMap->styleSheet(),
                 sheetFor(m_ui->gpvwHomeSatelliteMap, [](QWidget* widget) {
                     QtObjPalette::setWidgetTransparentStyle(widget, STYLE_SHEET_COVER_OBJECT);
                 }));
    }

    void onlyHomeMenuHasImage()
    {
        // The home button's sheet must name its image.
        QVERIFY(m_ui->btnMMHome->styleSheet().contains(QLatin1String("url(:/MainMenu/Images/MainMenu/0.Home.png)")));
        for (QWidget* button : {m_ui->btnMMConfiguration, m_ui->btnMMGPSStatus, m_ui->btnMMDiagnostics,
                                m_ui->btnMMSerialData, m_ui->btnMMOtherVessels, m_ui->btnMMWiFi}) {
            // The other menu buttons do carry a sheet, but none with an image url.
            QVERIFY2(!button->styleSheet().isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!button->styleSheet().contains(QLatin1String("url(")), qPrintable(button->objectName()));
        }
    }

    void startImages_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("image");
        // Resource paths of the images expected before any device data arrives.
        const QString grey = QStringLiteral(":/Led/Symbol/Led/A30/Gray.png");
        const QString failed = QStringLiteral(":/ReportStatus/Images/ReportStatus/1.Failed.png");
        for (const char* lamp :
             {"imgDiagStatusPowerOk", "imgDiagStatusTxTimeout", "imgDiagStatusError", "imgDiagStatusSilentMode"})
            QTest::newRow(lamp) << lamp << grey;
        for (const char* check : {"imgDiagCheckMmsi", "imgDiagCheckExtPwr", "imgDiagCheckAisAnte",
                                  "imgDiagCheckGpsFix", "imgDiagCheckAisRxPos", "imgDiagCheckAisTxPos"})
            QTest::newRow(check) << check << failed;
        QTest::newRow("in view") << "imgSatelliteInView" << ":/Satellite/Graphic/Satellite/InView.png";
        QTest::newRow("in use") << "imgSatelliteInUse" << ":/Satellite/Graphic/Satellite/InUse.png";
    }

    // Until the device reports, the lamps are grey and every check failed.
    void startImages()
    {
        QFETCH(QString, label);
        QFETCH(QString, image);
        auto* shown = m_window->findChild<QLabel*>(label);
        QVERIFY(shown);
        const QImage expected(image);
        // A null image means the resource was not found; checking it stops an empty comparison
        // from being taken as a result.
        QVERIFY(!expected.isNull());
        // Both sides are converted to ARGB32 so a match does not depend on how each was stored.
        QCOMPARE(asImage(shown->pixmap(Qt::ReturnByValue)), expected.convertToFormat(QImage::Format_ARGB32));
    }

    // Held back, as while a Wi-Fi job holds the link, Disconnect no longer shows the connected
    // look of a button that works: it looks as held back as Connect does.
    void heldBackConnectLooksDisabled()
    {
        QPushButton* button = m_ui->btnCommConnt;
        // The window is shown and exposed before any grab, so the button is drawn with its real
        // style.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Sets checked, then enabled, and grabs the button in that state.
        const auto look = [button](bool checked, bool enabled) {
            button->setChecked(checked);
            button->setEnabled(enabled);
            return asImage(button->grab());
        };
        const QImage connected = look(true, true);
        const QImage heldBack = look(true, false);
        // Held back and checked must not look like connected.
        QVERIFY(heldBack != connected);
        // Held back must look the same whether checked or not.
        QCOMPARE(heldBack, look(false, false));
        QVERIFY(heldBack != look(false, true));
        // Leaves the button unchecked and enabled for the slots that follow.
        look(false, true);
    }

    // Unchecked, the label tells in red that the device waits to be connected.
    void connectionStatusFollowsConnect()
    {
        CAisConfigurationView* view = m_window->view();
        m_ui->btnCommConnt->setChecked(true);
        // Called after each change, so the label's sheet is recomputed from the button's new
        // state.
        view->updateCommConntDisp();
        const QString checked = m_ui->lblConntStatus->styleSheet();
        m_ui->btnCommConnt->setChecked(false);
        view->updateCommConntDisp();
        const QString unchecked = m_ui->lblConntStatus->styleSheet();
        QVERIFY(checked != unchecked);
        // The unchecked sheet holds red as "#ff0000"; the checked one must not.
        QVERIFY(unchecked.contains(QLatin1String("#ff0000")));
        QVERIFY(!checked.contains(QLatin1String("#ff0000")));
    }
};

// Creates the application object and runs these slots in declaration order.
QTEST_MAIN(TestMainWindowLook)
#include "tst_mainwindowlook.moc"
