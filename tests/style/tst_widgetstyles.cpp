/*
 * Checks the style sheets that ObjPalette's setters write onto widgets, both as exact text and as
 * sheets Qt can read. The setters() table pairs a label with a one-argument call, so the same list
 * runs over a label, a null pointer and each widget the StyleSheetHarness gives. initTestCase
 * starts log capture, builds the harness, registers resources and sets the start-up font before
 * any test slot runs. Tests that check the log call LogCapture::take first to drop earlier lines,
 * and cleanupTestCase frees the harness.
 */
#include "LogCapture.h"
#include "StartUpFont.h"
#include "StyleSheetHarness.h"
#include "resources/ResourceCollections.h"
#include "style/ObjPalette.h"

#include <QLabel>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Expected sheet for an empty name and any tone but 1. Each block opens with a space where the
// "#name" prefix would stand, so the empty prefix still leaves the leading blank.
const QString OtherVesselsBase =
    " QTableView {color:#000000;background-color:#ffffff;alternate-background-color:#ececec;"
    "border:1px solid #000000;border-radius:0px;}"
    " QHeaderView::section {width:0px;height:24px;color:#000000;background-color:#fffbf0;}"
    " QHeaderView::up-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Up.png);}"
    " QHeaderView::down-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Down.png);}";

// Builds the expected WiFi tile sheet: body holds the border and background, and image picks the
// file. For example, tile("border: none;", "0.AP Mode") gives "#wgWiFiMode {border:
// none;background-image: url(:/WiFiMode/Images/WiFiMode/0.AP Mode.png);...}".
QString tile(const QString& body, const char* image)
{
    return "#wgWiFiMode {" + body + "background-image: url(:/WiFiMode/Images/WiFiMode/" + image
        + ".png);background-position: center center;background-origin: content;background-repeat: none;}";
}

// Every setter of single widgets, over one widget.
QList<QPair<QString, std::function<void(QWidget*)>>> setters()
{
    // The labels serve in failure messages and as keys for textStyles, which finds a setter by
    // exact label. A setter with extra arguments is wrapped in a lambda that fixes them.
    return {
        {"setOtherVesselStyle", [](QWidget* w) { ObjPalette::setOtherVesselStyle(w, "", WG_COLOR_TONE_0); }},
        {"setOtherVesselStyle, tone 1", [](QWidget* w) { ObjPalette::setOtherVesselStyle(w, "obj", WG_COLOR_TONE_1); }},
        {"setSatelliteMapStyle", ObjPalette::setSatelliteMapStyle},
        {"setListFrameStyle", ObjPalette::setListFrameStyle},
        {"setWiFiModeWgsStyle, access point",
         [](QWidget* w) { ObjPalette::setWiFiModeWgsStyle(w, LibraryImage::WIFI_MODE_AP, true, true); }},
        {"setWiFiModeWgsStyle, client",
         [](QWidget* w) { ObjPalette::setWiFiModeWgsStyle(w, LibraryImage::WIFI_MODE_CLIENT, false, false); }},
        {"setGroupStyle", [](QWidget* w) { ObjPalette::setGroupStyle(w, true); }},
        {"setInfoGroupStyle", ObjPalette::setInfoGroupStyle},
        {"setNormalTitleStyle", ObjPalette::setNormalTitleStyle},
        {"setBoldTextStyle", [](QWidget* w) { ObjPalette::setBoldTextStyle(w, false); }},
        {"setCornerTitleColorToneStyle",
         [](QWidget* w) { ObjPalette::setCornerTitleColorToneStyle(w, "", WG_COLOR_TONE_3); }},
        {"setPushBtnColorToneStyle", [](QWidget* w) { ObjPalette::setPushBtnColorToneStyle(w, "", WG_COLOR_TONE_5); }},
        {"setSelectorSwitchColorToneStyle",
         [](QWidget* w) { ObjPalette::setSelectorSwitchColorToneStyle(w, "obj", WG_COLOR_TONE_2, true); }},
        {"setAboutSoftwareNameLabelStyle", ObjPalette::setAboutSoftwareNameLabelStyle},
        {"setAboutSoftwareVersionLabelStyle", ObjPalette::setAboutSoftwareVersionLabelStyle},
        {"setConntStatusLabelStyle", [](QWidget* w) { ObjPalette::setConntStatusLabelStyle(w, true); }},
    };
}

} // namespace

class TstWidgetStyles : public QObject
{
    Q_OBJECT

private:
    // Built in initTestCase and reset in cleanupTestCase; check() and widgets() are used by the
    // tests.
    std::unique_ptr<StyleSheetHarness> m_harness;

private slots:
    void initTestCase()
    {
        LogCapture::start();
        m_harness = std::make_unique<StyleSheetHarness>();
        // Registered before any test, so the ":/" image URLs in the sheets can be found when the
        // harness makes Qt load them.
        Resources::registerCollections();
        useStartUpFont();
    }

    void cleanupTestCase() { m_harness.reset(); }

    void otherVessels()
    {
        QTableView table;
        // Tone 99 lies outside the tested tones. Every tone here, 0 and 99 included, must give the
        // same light base sheet.
        for (int tone : {0, 2, 3, 4, 5, 6, 99}) {
            ObjPalette::setOtherVesselStyle(&table, "", WG_COLOR_TONE_S(tone));
            QCOMPARE(table.styleSheet(), OtherVesselsBase);
        }
        // Tone 1 with a name gives the dark palette and prefixes every block with
        // "#tbvwOtherVessels".
        ObjPalette::setOtherVesselStyle(&table, "tbvwOtherVessels", WG_COLOR_TONE_1);
        QCOMPARE(table.styleSheet(),
                 "#tbvwOtherVessels QTableView {color:#ffffff;background-color:#404040;"
                 "alternate-background-color:#505050;border:0px solid #000000;border-radius:0px;}"
                 "#tbvwOtherVessels QHeaderView::section {width:0px;height:24px;color:#ffffff;background-color:#000000;}"
                 "#tbvwOtherVessels QHeaderView::up-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Up.png);}"
                 "#tbvwOtherVessels QHeaderView::down-arrow {image: url(:/HeaderView/Widget/HeaderView/A16Gray/Down.png);}");
    }

    void groupsAndPanels()
    {
        QWidget group;
        // The name is needed because setGroupStyle builds its "#wgX" selectors from the widget's
        // own object name.
        group.setObjectName("wgX");
        // true gives the #ececec background plus a :hover block; false gives #fffbf0 and no hover
        // block.
        ObjPalette::setGroupStyle(&group, true);
        QCOMPARE(group.styleSheet(), "#wgX {background-color:#ececec;border:2px solid #a6caf0;border-radius:5px;}"
                                     "#wgX:hover {background-color:#fffbf0;}");
        ObjPalette::setGroupStyle(&group, false);
        QCOMPARE(group.styleSheet(), "#wgX {background-color:#fffbf0;border:2px solid #a6caf0;border-radius:5px;}");
        ObjPalette::setInfoGroupStyle(&group);
        QCOMPARE(group.styleSheet(), "#wgX {background-color:#c0c0c0;border:0px solid #808080;border-radius:10px;}"
                                     " QLabel {color:#000000;font-size:14px;font-weight:400;font-family:\"Tahoma\";}");
        // This sheet has no selector. As each comparison shows, every setter replaces the whole
        // previous sheet rather than adding to it.
        ObjPalette::setSatelliteMapStyle(&group);
        QCOMPARE(group.styleSheet(), "border: none;background-color:#282828;");
        ObjPalette::setListFrameStyle(&group);
        QCOMPARE(group.styleSheet(), "#wgX {border:1px solid #a9a9a9;border-radius:0px;}");
    }

    // The enabled flag shows only on the selected tile.
    void wiFiModeTiles()
    {
        QWidget wgWiFiMode;
        wgWiFiMode.setObjectName("wgWiFiMode");
        const QString unselected = tile("border: none;background-color:#ffffff;", "0.AP Mode");
        // While the tile is unselected, the enabled flag must not change the sheet: both passes
        // expect the same AP sheet.
        for (bool enabled : {true, false}) {
            ObjPalette::setWiFiModeWgsStyle(&wgWiFiMode, LibraryImage::WIFI_MODE_AP, false, enabled);
            QCOMPARE(wgWiFiMode.styleSheet(), unselected);
        }
        // Selected tiles get a dashed border, with a #a6caf0 background when enabled and #c0c0c0
        // when not.
        ObjPalette::setWiFiModeWgsStyle(&wgWiFiMode, LibraryImage::WIFI_MODE_CLIENT, true, true);
        QCOMPARE(wgWiFiMode.styleSheet(),
                 tile("border:2px dashed #808080;border-radius:5px;background-color:#a6caf0;", "1.Client Mode"));
        ObjPalette::setWiFiModeWgsStyle(&wgWiFiMode, LibraryImage::WIFI_MODE_CLIENT, true, false);
        QCOMPARE(wgWiFiMode.styleSheet(),
                 tile("border:2px dashed #808080;border-radius:5px;background-color:#c0c0c0;", "1.Client Mode"));
    }

    // Each row names a setter by its label in setters(). A label with no match runs nothing and
    // leaves the sheet empty, so the row fails.
    void textStyles_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("normal title") << "setNormalTitleStyle"
                                      << "color:#000000;font-size:14px;font-weight:700;font-family:\"Tahoma\";";
        QTest::newRow("bold text") << "setBoldTextStyle" << "color:#ffffff;font-size:20px;font-weight:700;font-family:\"Tahoma\";";
        QTest::newRow("about name") << "setAboutSoftwareNameLabelStyle"
                                    << "color:#000000;font-size:16px;font-weight:700;font-family:\"Tahoma\";";
        QTest::newRow("about version") << "setAboutSoftwareVersionLabelStyle"
                                       << "color:#000000;font-size:12px;font-weight:400;font-family:\"Tahoma\";";
        QTest::newRow("connection alert") << "setConntStatusLabelStyle"
                                          << "color:#ff0000;font-size:14px;font-weight:400;font-family:\"Tahoma\";";
    }
    void textStyles()
    {
        QFETCH(QString, setter);
        QFETCH(QString, sheet);
        QLabel label;
        // The whole table is scanned. If a label appeared twice, each match would run in turn and
        // only the last one's sheet would be compared.
        for (const auto& [name, set] : setters()) {
            if (name == setter)
                set(&label);
        }
        QCOMPARE(label.styleSheet(), sheet);
    }

    // The opposite flags to those in setters() (bold true, connection false) must give black text
    // instead of white or red.
    void flagsPickTheColour()
    {
        QLabel label;
        ObjPalette::setBoldTextStyle(&label, true);
        QVERIFY(label.styleSheet().startsWith("color:#000000;"));
        ObjPalette::setConntStatusLabelStyle(&label, false);
        QVERIFY(label.styleSheet().startsWith("color:#000000;"));
    }

    // Each setter is compared with its comp* builder, called with the arguments the setter should
    // pass. For example, push-button tone 5 must equal compPushButtonColorToneStyle("", tone 5,
    // true, 5).
    void toneSetters()
    {
        QWidget widget;
        ObjPalette::setPushBtnColorToneStyle(&widget, "", WG_COLOR_TONE_5);
        QCOMPARE(widget.styleSheet(), ObjPalette::compPushButtonColorToneStyle("", WG_COLOR_TONE_5, true, 5));
        ObjPalette::setCornerTitleColorToneStyle(&widget, "", WG_COLOR_TONE_3);
        QCOMPARE(widget.styleSheet(), ObjPalette::compCornerShapeColorToneStyle("", WG_COLOR_TONE_3, false, true));
        ObjPalette::setSelectorSwitchColorToneStyle(&widget, "wgX", WG_COLOR_TONE_2, true);
        QCOMPARE(widget.styleSheet(), ObjPalette::compSelectorSwitchColorToneStyle("wgX", WG_COLOR_TONE_2, true));
        ObjPalette::setReportStatusStyle(&widget);
        // The expected sheet is the one the previous step left, so setReportStatusStyle must not
        // change this widget's sheet.
        QCOMPARE(widget.styleSheet(), ObjPalette::compSelectorSwitchColorToneStyle("wgX", WG_COLOR_TONE_2, true));
    }

    // A "#name" block for a nameless widget would make Qt drop the whole sheet.
    void namelessWidgetsKeepTheirSheet()
    {
        // Only setters whose sheets start with a "#name" selector are listed here.
        const QList<QPair<QString, std::function<void(QWidget*)>>> named{
            {"setWiFiModeWgsStyle",
             [](QWidget* w) { ObjPalette::setWiFiModeWgsStyle(w, LibraryImage::WIFI_MODE_AP, true, true); }},
            {"setGroupStyle", [](QWidget* w) { ObjPalette::setGroupStyle(w, false); }},
            {"setInfoGroupStyle", ObjPalette::setInfoGroupStyle},
        };
        for (const auto& [name, set] : named) {
            QLabel nameless;
            // A sheet set beforehand, to prove the setter leaves it as it was.
            nameless.setStyleSheet("color:#123456;");
            // Drops earlier log lines so the take below holds only this setter's output.
            LogCapture::take();
            const QStringList failures = m_harness->check([&] { set(&nameless); });
            QCOMPARE(failures, QStringList());
            QCOMPARE(nameless.styleSheet(), "color:#123456;");
            // The log line must begin with the same label as this table, so the labels must match
            // the names the setters log.
            QCOMPARE(LogCapture::take(), QStringList{name + " [W]QLabel without an object name: its sheet is left as it was"});
        }
    }

    void nullWidgetsAreRefused()
    {
        // Empties the capture so only the null calls' lines are counted.
        LogCapture::take();
        for (const auto& [name, set] : setters())
            set(nullptr);
        ObjPalette::setReportStatusStyle(nullptr);
        const QStringList lines = LogCapture::take();
        QCOMPARE(lines.size(), setters().size());
        // Each captured line must end in the refusal text; a failing line is printed as the
        // message.
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(" [W]No widget given: nothing styled"), qPrintable(line));
    }

    // Each setter on each named widget of the harness: Qt reads the sheet and loads its images.
    void harnessRaisesNoWarning()
    {
        // Every setter runs on every harness widget, and a failure prints the setter label, the
        // resulting sheet and what the harness reported.
        for (QWidget* widget : m_harness->widgets()) {
            for (const auto& [name, set] : setters()) {
                const QStringList failures = m_harness->check([&] { set(widget); });
                QVERIFY2(failures.isEmpty(), qPrintable(name + ": " + widget->styleSheet() + '\n' + failures.join('\n')));
            }
        }
    }
};

// With QtWidgets in use, QTEST_MAIN creates a QApplication, which the QLabel and QTableView
// instances need.
QTEST_MAIN(TstWidgetStyles)
#include "tst_widgetstyles.moc"
