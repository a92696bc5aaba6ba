/*
 * Checks the style sheets ObjPalette sets on widgets: the exact sheet text for labels, title bars,
 * window controls, function icons, the main menu and GPS panels, and the warnings logged for null
 * or nameless widgets. Font declarations come from the start-up font installed by useStartUpFont,
 * which is why most sizes read 14px; gpsPanels switches to the default font for one call and back.
 * Image URLs point into the resource collections registered at start. A StyleSheetHarness, created
 * in initTestCase and released in cleanupTestCase, finally lets Qt parse every sheet on each of
 * its widgets and collects any warnings.
 */
#include "LogCapture.h"
#include "StartUpFont.h"
#include "StyleSheetHarness.h"
#include "resources/ResourceCollections.h"
#include "style/ObjPalette.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// "background-image: url(P);" and the three declarations that centre it.
QString centred(const QString& path)
{
    // Each icon setter repeats this block, so the expected sheets are built from it. The image is
    // centred and drawn once.
    return "background-image: url(" + path
        + ");background-position: center center;background-origin: content;background-repeat: none;";
}

} // namespace

class TstPageStyles : public QObject
{
    Q_OBJECT

private:
    // Owned here so that its widgets live across all slots. It is released in cleanupTestCase,
    // before the application object created by QTEST_MAIN goes away.
    std::unique_ptr<StyleSheetHarness> m_harness;

private slots:
    void initTestCase()
    {
        LogCapture::start();
        m_harness = std::make_unique<StyleSheetHarness>();
        Resources::registerCollections();
        // Sets the font that every expected string below assumes.
        useStartUpFont();
    }

    void cleanupTestCase() { m_harness.reset(); }

    void labelStyles()
    {
        QLabel label;
        // Each setter replaces the widget's whole sheet rather than adding to it, so every
        // comparison is against the full text.
        ObjPalette::setLabelColor(&label, 0x123456);
        QCOMPARE(label.styleSheet(), "color:#123456;");
        ObjPalette::setHomeMoreLabelStyle(&label);
        QCOMPARE(label.styleSheet(), "color:#1e90ff;font-size:14px;font-weight:700;font-family:\"Tahoma\";");
        ObjPalette::setAdvencedCfgMoreLabelStyle(&label);
        QCOMPARE(label.styleSheet(), "color:#00ffff;font-size:14px;font-weight:700;font-family:\"Tahoma\";");
    }

    void borderTitle()
    {
        QToolButton logo;
        QLabel title;
        ObjPalette::setBorderTitleStyle(&logo, &title);
        QCOMPARE(logo.styleSheet(), "border: none;");
        QCOMPARE(title.styleSheet(), "color:#282828;font-size:14px;font-weight:700;font-family:\"Tahoma\";");
        QLabel aboutTitle;
        // A null logo is allowed: only the title is styled, with the same sheet as a title given
        // alongside a logo.
        ObjPalette::setBorderTitleStyle(nullptr, &aboutTitle);
        QCOMPARE(aboutTitle.styleSheet(), title.styleSheet());

        LogCapture::take();
        // A null title is refused with one warning. The line names setLabelStyle, the function
        // that logs it.
        ObjPalette::setBorderTitleStyle(&logo, nullptr);
        QCOMPARE(LogCapture::take(), QStringList{"setLabelStyle [W]No widget given: nothing styled"});
    }

    void windowControls()
    {
        QToolButton close;
        // WG_COLOR_NOT_SET leaves out background-color. The :hover block swaps in the _Hover file
        // of the same control.
        ObjPalette::setWinCtrlIconStyle(&close, WG_COLOR_NOT_SET, ResourceImage::WG_WINCTRL_CLOSE);
        QCOMPARE(close.styleSheet(), "QWidget {" + centred(":/WinCtrl/Widget/WinCtrl/A20/0.Close.png")
                                         + "border: none;}QWidget:hover {"
                                         + centred(":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png") + "}");
        // A colour is written in both blocks, so hovering keeps it.
        ObjPalette::setWinCtrlIconStyle(&close, 0x123456, ResourceImage::WG_WINCTRL_MINI);
        QCOMPARE(close.styleSheet(), "QWidget {background-color:#123456;" + centred(":/WinCtrl/Widget/WinCtrl/A20/1.Mini.png")
                                         + "border: none;}QWidget:hover {background-color:#123456;"
                                         + centred(":/WinCtrl/Widget/WinCtrl/A20/1.Mini_Hover.png") + "}");
    }

    void functionIcons()
    {
        QToolButton button;
        // The about icon uses the same image for normal and hover, squares every corner, and only
        // shifts its padding when pressed.
        ObjPalette::setAboutIconStyle(&button);
        const QString about = centred(":/ThemeFun/Images/ThemeFun/1.About.png");
        QCOMPARE(button.styleSheet(), "QToolButton {border-top-left-radius:0px;border-top-right-radius:0px;"
                                      "border-bottom-right-radius:0px;border-bottom-left-radius:0px;"
                                          + about + "}QToolButton::hover {" + about
                                          + "}QToolButton:pressed {padding-top:1px;}");
        ObjPalette::setHelpIconStyle(&button);
        // Help uses the book image, so only its URL is checked.
        QVERIFY(button.styleSheet().contains("url(:/ThemeFun/Images/ThemeFun/2.Book.png)"));
        ObjPalette::setWidgetIconStyle(&button, ":/ThemeFun/Images/ThemeFun/0.Help.png");
        QCOMPARE(button.styleSheet(), "QWidget {" + centred(":/ThemeFun/Images/ThemeFun/0.Help.png") + "border: none;}");
        // The vessel dimension sheet is the bare background block, with no selector and no border
        // rule.
        ObjPalette::setConfigVslDimStyle(&button);
        QCOMPARE(button.styleSheet(), centred(":/Vessel/Images/Vessel/Dimension.png"));
    }

    // The gradient's stops stand at 0.5, 1.0 and 0.5, in this order.
    void mainMenu()
    {
        const QString menu = " QToolButton {color:#a9a9a9;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
                             "stop:0.5 #505050, stop:1.0 #000000, stop:0.5 #505050);font-size:15px;font-weight:900;"
                             "font-family:\"Tahoma\";border:1px solid #ffffff;border-left:1px solid #808080;"
                             "border-top:5px solid #808080;border-right:1px solid #808080;}"
                             " QToolButton::checked {color:#483d8b;background-color:#ffffff;"
                             "border-top:5px solid #483d8b;}"
                             // A page held back during a job looks it, as a held-back button does.
                             " QToolButton::disabled {color:#808080;background: qlineargradient(x1:0.0, y1:0.0, "
                             "x2:0.0, y2:1.0, stop:0.0 #ececec, stop:1.0 #ececec);}";
        // With an empty name, the selectors start with a space and carry no "#name". A non-empty
        // icon appends one more QToolButton block, centring that image, after the menu sheet.
        QCOMPARE(ObjPalette::compMenuStyle("", ""), menu);
        QCOMPARE(ObjPalette::compMenuStyle("", ":/MainMenu/Images/MainMenu/0.Home.png"),
                 menu + " QToolButton {" + centred(":/MainMenu/Images/MainMenu/0.Home.png") + "}");
        // A name scopes every block to "#name QToolButton".
        QVERIFY(ObjPalette::compMenuStyle("wgMainMenu", "").startsWith("#wgMainMenu QToolButton {"));
        QToolButton button;
        // With an empty name, setMainMenuStyle sets exactly the output of compMenuStyle.
        ObjPalette::setMainMenuStyle(&button, "");
        QCOMPARE(button.styleSheet(), menu);
    }

    void homeTitle()
    {
        QPushButton button;
        ObjPalette::setHomeTitleStyle(&button);
        // Only the bottom-right corner is rounded, at 20px.
        QCOMPARE(button.styleSheet(),
                 "QPushButton {color:#ffffff;background: qlineargradient(x1:0.0, y1:0.0, x2:0.0, y2:1.0, "
                 "stop:0.0 #696969, stop:0.5 #000000, stop:1.0 #696969);border:1px solid #c0c0c0;"
                 "border-top-left-radius:0px;border-top-right-radius:0px;border-bottom-right-radius:20px;"
                 "border-bottom-left-radius:0px;border-right:0px;font-size:16px;font-weight:700;"
                 "font-family:\"Tahoma\";outline-width:0px;}"
                 "QPushButton::checked {color:#000000;background-color:#fffbf0;border:0px solid #c0c0c0;}");
    }

    void gpsPanels()
    {
        QWidget group;
        group.setObjectName("wgHomeGps");
        ObjPalette::setHomeSatelliteGroupStyle(&group);
        // Both panels scope their sheet with the widget's object name, which is why each widget
        // gets a name first.
        QCOMPARE(group.styleSheet(), "#wgHomeGps {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
                                     "#wgHomeGps:hover {background-color:#505050;}");

        QWidget status;
        status.setObjectName("wgGpsStatus");
        ObjPalette::setSatelliteStatusStyle(&status);
        QCOMPARE(status.styleSheet(), "#wgGpsStatus {background-color:#282828;border:2px solid #a6caf0;border-radius:5px;}"
                                      " QLabel {color:#ffffff;font-size:16px;font-weight:400;font-family:\"Tahoma\";}");
        // The sheet keeps the size from the font in effect at the call. Under the default font the
        // label size is 14px, and restoring the start-up font afterwards does not restyle it.
        useDefaultFont();
        ObjPalette::setSatelliteStatusStyle(&status);
        useStartUpFont();
        QVERIFY(status.styleSheet().contains("font-size:14px;"));
    }

    // A "#name" block for a nameless widget would make Qt drop the whole sheet.
    void namelessPanelsKeepTheirSheet()
    {
        // Both setters need an object name for their "#name" selector. Each is called first on a
        // nameless widget and then on nullptr.
        const QList<QPair<QString, std::function<void(QWidget*)>>> setters{
            {"setHomeSatelliteGroupStyle", ObjPalette::setHomeSatelliteGroupStyle},
            {"setSatelliteStatusStyle", ObjPalette::setSatelliteStatusStyle},
        };
        for (const auto& [name, set] : setters) {
            QWidget nameless;
            nameless.setStyleSheet("color:#123456;");
            LogCapture::take();
            set(&nameless);
            // The nameless widget keeps the sheet it had before the call.
            QCOMPARE(nameless.styleSheet(), "color:#123456;");
            set(nullptr);
            // Warnings begin with the setter's own name, one per call, in call order.
            QCOMPARE(LogCapture::take(), QStringList({name + " [W]QWidget without an object name: its sheet is left as it was",
                                                      name + " [W]No widget given: nothing styled"}));
        }
    }

    void nullWidgetsAreRefused()
    {
        LogCapture::take();
        ObjPalette::setWinCtrlIconStyle(nullptr, WG_COLOR_NOT_SET, ResourceImage::WG_WINCTRL_CLOSE);
        ObjPalette::setAboutIconStyle(nullptr);
        ObjPalette::setHelpIconStyle(nullptr);
        ObjPalette::setWidgetIconStyle(nullptr, "");
        ObjPalette::setMainMenuStyle(nullptr, "");
        ObjPalette::setHomeTitleStyle(nullptr);
        ObjPalette::setConfigVslDimStyle(nullptr);
        ObjPalette::setLabelColor(nullptr, 0);
        const QStringList lines = LogCapture::take();
        // Eight refused calls must give exactly eight warnings, so no setter styles anything or
        // skips the log.
        QCOMPARE(lines.size(), 8);
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(" [W]No widget given: nothing styled"), qPrintable(line));
    }

    // Repeating a setter must give the same text, not a doubled sheet.
    void sameSheetTwice()
    {
        QPushButton button;
        ObjPalette::setHomeTitleStyle(&button);
        const QString first = button.styleSheet();
        ObjPalette::setHomeTitleStyle(&button);
        QCOMPARE(button.styleSheet(), first);
    }

    // Each operation on a named widget of each class: Qt reads the sheet and loads its images.
    void harnessRaisesNoWarning()
    {
        // Lambdas adapt setters that take extra arguments to one QWidget* signature.
        // setBorderTitleStyle gets the widget as both logo and title.
        const QList<std::function<void(QWidget*)>> setters{
            [](QWidget* w) { ObjPalette::setLabelColor(w, 0x123456); },
            [](QWidget* w) { ObjPalette::setBorderTitleStyle(w, w); },
            [](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, WG_COLOR_NOT_SET, ResourceImage::WG_WINCTRL_CLOSE); },
            [](QWidget* w) { ObjPalette::setWinCtrlIconStyle(w, 0x123456, ResourceImage::WG_WINCTRL_MINI); },
            ObjPalette::setAboutIconStyle,
            ObjPalette::setHelpIconStyle,
            [](QWidget* w) { ObjPalette::setWidgetIconStyle(w, ":/ThemeFun/Images/ThemeFun/0.Help.png"); },
            [](QWidget* w) { ObjPalette::setMainMenuStyle(w, ":/MainMenu/Images/MainMenu/0.Home.png"); },
            [](QWidget* w) { ObjPalette::setMainMenuStyle(w, ""); },
            ObjPalette::setHomeTitleStyle,
            ObjPalette::setHomeMoreLabelStyle,
            ObjPalette::setHomeSatelliteGroupStyle,
            ObjPalette::setConfigVslDimStyle,
            ObjPalette::setAdvencedCfgMoreLabelStyle,
            ObjPalette::setSatelliteStatusStyle,
        };
        // check runs the setter and returns the warnings Qt raised while reading the sheet and
        // loading its images. The failure message shows the sheet beside them.
        for (QWidget* widget : m_harness->widgets()) {
            for (const auto& set : setters) {
                const QStringList failures = m_harness->check([&] { set(widget); });
                QVERIFY2(failures.isEmpty(), qPrintable(widget->styleSheet() + '\n' + failures.join('\n')));
            }
        }
    }
};

// Slots run in declaration order after initTestCase has installed the harness and the start-up
// font.
QTEST_MAIN(TstPageStyles)
#include "tst_pagestyles.moc"
