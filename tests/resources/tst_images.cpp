/*
 * Checks that the image library turns each picture index into a ":/" resource path and that the
 * file at that path loads at the size it should have. A shared library instance answers most
 * lookups. pathOf turns its std::string results into QString for comparison. verifyImage checks
 * that the file exists, that it decodes, and that it is square at the side named by its size
 * folder. Slots read the shared instance only at its default theme, while theme stamping uses
 * separate LibraryImage and ResourceImage objects. The last slot walks the whole resource tree and
 * compares it with the paths embeddedImagePaths builds from the EmbeddedImages table.
 */
#include "LogCapture.h"

#include "resources/LibraryImage.h"
#include "resources/ResourceCollections.h"
#include "support/Singleton.h"

#include <QDirIterator>
#include <QPixmap>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

namespace {

// Every slot that calls this reads the same instance, and no slot sets a theme on it. entries()
// relies on that, since it expects every entry to still hold THEME_DEFAULT.
const LibraryImage& library()
{
    return *Pattern::Singleton<LibraryImage>::Instance();
}

// Lets std::string results from the library go straight into QCOMPARE against QStringLiteral
// expectations.
QString pathOf(const std::string& path)
{
    return QString::fromStdString(path);
}

// One group of the embedded files: its root, folders, names and whether theme folders exist.
struct SEmbeddedGroup
{
    // Root folder, filled in as %2 of the path, such as "Widget".
    const char* root;
    // Group name, which appears twice in each path: as the resource prefix and again after the
    // root.
    const char* group;
    // Size folders such as "A20". An empty string means the files sit directly under the group,
    // with a single "/" before the name.
    QStringList folders;
    // File names without ".png". Every name is expected in every folder of the group.
    QStringList names;
    // When set, each name is also expected under DayBlack/, Dusk/ and Night/, beside the plain
    // file.
    bool themed;
};

// The compiled-in images, as the resource tree must hold them (the translations come separately).
const SEmbeddedGroup EmbeddedImages[] = {
    {"Widget", "WinCtrl", {"A20"}, {"0.Close", "0.Close_Hover", "1.Mini", "1.Mini_Hover"}, true},
    {"Widget", "ComboBox", {"A16Gray"}, {"DownArrow"}, true},
    {"Widget", "Edit", {"A16Gray"}, {"DownArrow"}, true},
    {"Widget", "SpinBox", {"A12Gray"}, {"Add", "Sub"}, true},
    {"Widget", "HeaderView", {"A16Gray"}, {"Up", "Down"}, false},
    {"Widget", "CheckBox", {"A20Gray", "B32Blue"}, {"Checked", "Unchecked"}, false},
    {"Widget", "ComboSuit", {"A30"}, {"Back", "Checked", "Unchecked", "DropBox", "Switch", "Title"}, false},
    {"Symbol", "Led", {"A30"}, {"Red", "Green", "Blue", "Orange", "Gray", "Unknown"}, false},
    {"Symbol", "Arrow", {"A30Gray", "B16White"}, {"Up", "Down", "Left", "Right"}, false},
    {"Symbol", "Modify", {"A25Gray"}, {"Edit"}, false},
    {"Symbol", "Extension", {"A36Orange"}, {"Full", "ExitFull"}, false},
    {"Symbol", "Visible", {"A25Blue"}, {"Visible", "Invisible"}, false},
    {"Symbol", "Handled", {"A20Gray"}, {"Handled", "Unhandled"}, false},
    {"Graphic", "Satellite", {""}, {"Map", "InView", "InUse"}, false},
    {"Images", "Logo", {""}, {"VELK", "Bramid"}, false},
    {"Images", "MainMenu", {""}, {"0.Home", "1.Setting"}, false},
    {"Images", "ReportStatus", {""}, {"0.Good", "1.Failed", "2.Unknown"}, false},
    {"Images", "ThemeFun", {""}, {"0.Help", "1.About", "2.Book"}, false},
    {"Images", "Vessel", {""}, {"Dimension"}, false},
    {"Images", "WiFiMode", {""}, {"0.AP Mode", "1.Client Mode"}, false},
    {"Images", "WiFiStatus", {""},
     {"0.RSSI1", "1.RSSI2", "2.RSSI3", "3.RSSI4", "4.RSSI5", "5.Security", "6.Connected", "7.Connect",
      "8.Disconnect", "9.Empty"},
     false},
};

// Builds every combination of folder, theme folder and name in each group, so a group contributes
// folders × themes × names paths. WinCtrl gives 1 × 4 × 4 = 16, and the whole table gives 91. For
// example, group "WinCtrl", root "Widget", folder "A20", theme "Dusk/" and name "0.Close" give
// ":/WinCtrl/Widget/WinCtrl/A20/Dusk/0.Close.png".
QSet<QString> embeddedImagePaths()
{
    QSet<QString> paths;
    for (const SEmbeddedGroup& group : EmbeddedImages) {
        // The leading empty entry stands for the unthemed file, so a themed group expects four
        // copies of each name.
        const QStringList themes = group.themed ? QStringList{"", "DayBlack/", "Dusk/", "Night/"} : QStringList{""};
        for (const QString& folder : group.folders) {
            for (const QString& theme : themes) {
                for (const QString& name : group.names) {
                    // An empty folder must still leave one separator, giving
                    // ":/Vessel/Images/Vessel/Dimension.png" rather than running the name into the
                    // group.
                    const QString sizeFolder = folder.isEmpty() ? QStringLiteral("/") : '/' + folder + '/';
                    // %1 appears twice, and the multi-argument arg fills both places with the
                    // group.
                    paths << QStringLiteral(":/%1/%2/%1%3%4%5.png")
                                 .arg(QLatin1String(group.group), QLatin1String(group.root), sizeFolder, theme, name);
                }
            }
        }
    }
    return paths;
}

// The side a size folder such as "A30Gray" or "B16White" names; 0 for none.
int folderSide(const QString& path)
{
    // Matches "/", then A or B, digits, optional letters, and "/". "/A30Gray/" gives 30 and
    // "/A20/" gives 20. A path without a size folder, including one with only a theme folder such
    // as "/Dusk/", gives 0, so no size is checked for it.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("/[AB](\\d+)[A-Za-z]*/")).match(path);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void verifyImage(const QString& path)
{
    // The QVERIFY macros return only from this helper. On a failure the remaining checks here are
    // skipped, but the calling slot goes on.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // As read: converting a large image hands it to Qt's thread pool, whose locks the race
    // checker cannot see.
    const QPixmap pixmap(path, nullptr, Qt::NoFormatConversion);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    // Only images under a size folder have a known side. For example,
    // ":/SpinBox/Widget/SpinBox/A12Gray/Add.png" must be 12 × 12.
    if (const int side = folderSide(path))
        QCOMPARE(pixmap.size(), QSize(side, side));
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Starts collecting log lines so that later slots can read them with LogCapture::take().
        LogCapture::start();
        // Registers the resource collections before any slot resolves a ":/" path. QtTest runs
        // initTestCase ahead of every other slot and every _data function.
        Resources::registerCollections();
    }

    // Pins the layout ":/group/root/group/folder/name.png" with one call of each kind. For
    // two-index getters, the first index picks the size-folder row and the second picks the name:
    // getCheckBoxIconPath(1, 1) takes row B32Blue and the name Unchecked.
    void pathExamples()
    {
        QCOMPARE(pathOf(library().getWiFiStatusIconPath(0)), QStringLiteral(":/WiFiStatus/Images/WiFiStatus/0.RSSI1.png"));
        // Index 4 in the Led list Red, Green, Blue, Orange, Gray, Unknown is Gray.
        QCOMPARE(pathOf(library().getLedIconPath(0, 4)), QStringLiteral(":/Led/Symbol/Led/A30/Gray.png"));
        QCOMPARE(pathOf(library().getWinCtrlIconPath(0, ResourceImage::WG_WINCTRL_MINI, ResourceImage::StateHover)),
                 QStringLiteral(":/WinCtrl/Widget/WinCtrl/A20/1.Mini_Hover.png"));
        QCOMPARE(pathOf(library().getSpinBoxIconPath(0, 0)), QStringLiteral(":/SpinBox/Widget/SpinBox/A12Gray/Add.png"));
        QCOMPARE(pathOf(library().getCheckBoxIconPath(0, 0)),
                 QStringLiteral(":/CheckBox/Widget/CheckBox/A20Gray/Checked.png"));
        QCOMPARE(pathOf(library().getCheckBoxIconPath(1, 1)),
                 QStringLiteral(":/CheckBox/Widget/CheckBox/B32Blue/Unchecked.png"));
        QCOMPARE(pathOf(library().getHeaderViewIconPath(0, 1)),
                 QStringLiteral(":/HeaderView/Widget/HeaderView/A16Gray/Down.png"));
        QCOMPARE(pathOf(library().getWiFiModeIconPath(LibraryImage::WIFI_MODE_AP)),
                 QStringLiteral(":/WiFiMode/Images/WiFiMode/0.AP Mode.png"));
        QCOMPARE(pathOf(library().getVesselDimensionIconPath()), QStringLiteral(":/Vessel/Images/Vessel/Dimension.png"));

        // entry(0) is "0.Close" at the default theme, so getThemeFolder returns the bare name, and
        // the hover state then appends "_Hover".
        const std::string closeName = ResourceImage::getThemeFolder(library().entry(0));
        QCOMPARE(pathOf(ResourceImage::buildImagePath(RES_WIDGET, "WinCtrl", "/A20/", closeName, ResourceImage::StateHover)),
                 QStringLiteral(":/WinCtrl/Widget/WinCtrl/A20/0.Close_Hover.png"));

        // A separate ResourceImage is themed so that the shared library stays at its default
        // theme. Its entry 6 is the combo box arrow, which under Dusk gains the "Dusk/" prefix,
        // and verifyImage then requires that themed file to be 16 × 16.
        ResourceImage dusk;
        dusk.setTheme(THEME_DUSK);
        const QString comboArrow = pathOf(ResourceImage::buildImagePath(
            RES_WIDGET, "ComboBox", "/A16Gray/", ResourceImage::getThemeFolder(dusk.entry(6)), 0));
        QCOMPARE(comboArrow, QStringLiteral(":/ComboBox/Widget/ComboBox/A16Gray/Dusk/DownArrow.png"));
        verifyImage(comboArrow);
    }

    void pathOperations_data()
    {
        QTest::addColumn<QString>("path");
        const struct
        {
            const char* operation;
            int count;
            // std::function lets lambdas of different types share one array; each maps an index to
            // a path from the library.
            std::function<std::string(int)> path;
        } operations[] = {
            {"getWiFiStatusIconPath", 10, [](int i) { return library().getWiFiStatusIconPath(i); }},
            {"getLogoIconPath", 2, [](int i) { return library().getLogoIconPath(i); }},
            {"getSatelliteIconPath", 3, [](int i) { return library().getSatelliteIconPath(i); }},
            {"getMainMenuIconPath", 1, [](int i) { return library().getMainMenuIconPath(i); }},
            {"getThemeFunIconPath", 3, [](int i) { return library().getThemeFunIconPath(i); }},
            {"getLedIconPath", 6, [](int i) { return library().getLedIconPath(0, i); }},
            {"getReportStatusIconPath", 3, [](int i) { return library().getReportStatusIconPath(i); }},
            {"getWinCtrlIconPath normal", 2,
             [](int i) { return library().getWinCtrlIconPath(0, ResourceImage::WG_WINCTRL_S(i), 0); }},
            {"getWinCtrlIconPath hover", 2,
             [](int i) {
                 return library().getWinCtrlIconPath(0, ResourceImage::WG_WINCTRL_S(i), ResourceImage::StateHover);
             }},
            {"getSpinBoxIconPath", 2, [](int i) { return library().getSpinBoxIconPath(0, i); }},
            {"getComboBoxIconPath", 1, [](int i) { return library().getComboBoxIconPath(0, i); }},
            {"getCheckBoxIconPath row 0", 2, [](int i) { return library().getCheckBoxIconPath(0, i); }},
            {"getCheckBoxIconPath row 1", 2, [](int i) { return library().getCheckBoxIconPath(1, i); }},
            {"getEditIconPath", 1, [](int i) { return library().getEditIconPath(0, i); }},
            {"getHeaderViewIconPath", 2, [](int i) { return library().getHeaderViewIconPath(0, i); }},
            {"getWiFiModeIconPath", 2,
             [](int i) { return library().getWiFiModeIconPath(LibraryImage::WIFI_MODE(i)); }},
            {"getVesselDimensionIconPath", 1, [](int) { return library().getVesselDimensionIconPath(); }},
        };
        // Each row is named like "getLogoIconPath(1)" and holds the resolved path. Counts are the
        // valid indices of each call. getMainMenuIconPath counts only 1, even though the tree
        // holds a second menu image, because index 1 gives an empty path.
        for (const auto& operation : operations) {
            for (int index = 0; index < operation.count; ++index)
                QTest::addRow("%s(%d)", operation.operation, index) << pathOf(operation.path(index));
        }
    }
    void pathOperations()
    {
        QFETCH(QString, path);
        // An empty path returned by a getter fails here, at the QFile::exists check.
        verifyImage(path);
    }

    // Indices past a group's end, and negative ones, must give an empty string and log a line.
    void indexOutsideGroupGivesEmptyPath()
    {
        // Drains earlier log lines so that only the calls below are counted.
        LogCapture::take();
        QVERIFY(library().getWiFiStatusIconPath(10).empty());
        QVERIFY(library().getWiFiStatusIconPath(-1).empty());
        QVERIFY(library().getLogoIconPath(2).empty());
        QVERIFY(library().getSatelliteIconPath(3).empty());
        QVERIFY(library().getMainMenuIconPath(1).empty());
        QVERIFY(library().getThemeFunIconPath(3).empty());
        QVERIFY(library().getLedIconPath(0, 6).empty());
        // Row 1 of the LED getter has no size folder. It logs a size message instead of the
        // outside-the-table one.
        QVERIFY(library().getLedIconPath(1, 0).empty());
        QVERIFY(library().getReportStatusIconPath(3).empty());
        QVERIFY(library().getWiFiModeIconPath(LibraryImage::WIFI_MODE(2)).empty());
        // Rows past the ones that have a size folder would read the next group's entries.
        QVERIFY(library().getWinCtrlIconPath(1, ResourceImage::WG_WINCTRL_CLOSE, 0).empty());
        // Index 2 is one past the two window-control names.
        QVERIFY(library().getWinCtrlIconPath(0, ResourceImage::WG_WINCTRL_S(2), 0).empty());
        QVERIFY(library().getSpinBoxIconPath(1, 0).empty());
        QVERIFY(library().getComboBoxIconPath(0, 1).empty());
        QVERIFY(library().getCheckBoxIconPath(2, 0).empty());
        QVERIFY(library().getCheckBoxIconPath(-1, 0).empty());
        QVERIFY(library().getEditIconPath(1, 0).empty());
        QVERIFY(library().getHeaderViewIconPath(0, 2).empty());
        QVERIFY(ResourceImage::buildImagePath(5, "Led", "/A30/", "Red", 0).empty());
        // One past the last entry must come back as an entry with an empty name.
        QVERIFY(library().entry(LibraryImage::IMG_ENTRY_COUNT).name.empty());
        const QStringList lines = LogCapture::take();
        // For the twenty calls above, the test requires nineteen outside-the-table lines, one of
        // which names CheckBox row -1, plus the LED size line.
        QCOMPARE(lines.filter("is outside the table").size(), 19);
        QCOMPARE(lines.filter("getCheckBoxIconPath [E]Image row -1 is outside the table").size(), 1);
        QCOMPARE(lines.filter("LED size 1 does not exist").size(), 1);
    }

    // Each entry with the group and folder its file lies under.
    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        int index = 0;
        // add numbers the names consecutively, so the calls below must follow the table's entry
        // order. The WinCtrl entries carry kind RES_SYMBOL while their files lie under the Widget
        // root, which is why kind and root are separate columns.
        const auto add = [&index](int kind, int root, const char* group, const char* folder, QStringList names) {
            for (const QString& name : names) {
                QTest::addRow("%d %s", index, qPrintable(name)) << index << kind << root << group << folder << name;
                ++index;
            }
        };
        add(RES_SYMBOL, RES_WIDGET, "WinCtrl", "/A20/", {"0.Close", "1.Mini"});
        add(RES_WIDGET, RES_WIDGET, "CheckBox", "/A20Gray/", {"Checked", "Unchecked"});
        add(RES_WIDGET, RES_WIDGET, "CheckBox", "/B32Blue/", {"Checked", "Unchecked"});
        add(RES_WIDGET, RES_WIDGET, "ComboBox", "/A16Gray/", {"DownArrow"});
        add(RES_WIDGET, RES_WIDGET, "Edit", "/A16Gray/", {"DownArrow"});
        add(RES_WIDGET, RES_WIDGET, "SpinBox", "/A12Gray/", {"Add", "Sub"});
        add(RES_WIDGET, RES_WIDGET, "HeaderView", "/A16Gray/", {"Up", "Down"});
        add(RES_SYMBOL, RES_SYMBOL, "Visible", "/A25Blue/", {"Visible", "Invisible"});
        add(RES_SYMBOL, RES_SYMBOL, "Arrow", "/A30Gray/", {"Left", "Up", "Right", "Down"});
        add(RES_SYMBOL, RES_SYMBOL, "Arrow", "/B16White/", {"Left", "Up", "Right", "Down"});
        add(RES_SYMBOL, RES_SYMBOL, "Handled", "/A20Gray/", {"Handled", "Unhandled"});
        add(RES_SYMBOL, RES_SYMBOL, "Modify", "/A25Gray/", {"Edit"});
        add(RES_SYMBOL, RES_SYMBOL, "Led", "/A30/", {"Red", "Green", "Blue", "Orange", "Gray", "Unknown"});
        add(RES_SYMBOL, RES_SYMBOL, "Extension", "/A36Orange/", {"Full", "ExitFull"});
        add(RES_GRAPHIC, RES_GRAPHIC, "Satellite", "/", {"Map", "InView", "InUse"});
        add(RES_IMAGES, RES_IMAGES, "Logo", "/", {"VELK", "Bramid"});
        add(RES_IMAGES, RES_IMAGES, "MainMenu", "/", {"0.Home"});
        add(RES_IMAGES, RES_IMAGES, "ReportStatus", "/", {"0.Good", "1.Failed", "2.Unknown"});
        add(RES_IMAGES, RES_IMAGES, "ThemeFun", "/", {"0.Help", "1.About", "2.Book"});
        add(RES_IMAGES, RES_IMAGES, "Vessel", "/", {"Dimension"});
        add(RES_IMAGES, RES_IMAGES, "WiFiStatus", "/",
            {"0.RSSI1", "1.RSSI2", "2.RSSI3", "3.RSSI4", "4.RSSI5", "5.Security", "6.Connected", "7.Connect",
             "8.Disconnect", "9.Empty"});
        add(RES_IMAGES, RES_IMAGES, "WiFiMode", "/", {"0.AP Mode", "1.Client Mode"});
        // 58 rows, one per table entry; entries() checks entryCount() against the same number.
        QCOMPARE(index, 58);
    }
    void entries()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(int, root);
        QFETCH(QString, group);
        QFETCH(QString, folder);
        QFETCH(QString, name);

        // Also guards against entries added to the table without a matching row here.
        QCOMPARE(library().entryCount(), 58);
        const CResource& entry = library().entry(index);
        QCOMPARE(QString::fromStdString(entry.name), name);
        QCOMPARE(int(entry.kind), kind);
        // The shared library is never themed, so every entry keeps THEME_DEFAULT and the plain
        // day-white flag. getThemeFolder then gives the bare name, and the path points at the
        // unthemed file.
        QCOMPARE(entry.theme, uint32_t(THEME_DEFAULT));
        QCOMPARE(entry.plainDayWhite, uint8_t(1));
        verifyImage(pathOf(ResourceImage::buildImagePath(root, group.toStdString(), folder.toStdString(),
                                                         ResourceImage::getThemeFolder(entry), 0)));
    }

    // A fresh LibraryImage is used so that setTheme stamps only this table, leaving the shared
    // instance at its default theme.
    void setThemeStampsThemedEntries()
    {
        LibraryImage table;
        table.setTheme(THEME_NIGHT);
        for (int index = 0; index < table.entryCount(); ++index) {
            // Stamped indices are 0–9 (window controls, check boxes, combo box, edit, spin box)
            // and 12–30 (visibility, arrows, handled, modify, LED). Indices 10–11 (header view)
            // and 31 onward (extension and every Graphic and Images entry) keep THEME_DEFAULT.
            const bool stamped = index <= 9 || (index >= 12 && index <= 30);
            QVERIFY2(table.entry(index).theme == (stamped ? THEME_NIGHT : THEME_DEFAULT), qPrintable(QString::number(index)));
        }

        // The entries with themed files: window controls, combo box, edit and spin box.
        const struct
        {
            int index;
            const char* group;
            const char* folder;
        } themed[] = {{0, "WinCtrl", "/A20/"},       {1, "WinCtrl", "/A20/"},    {6, "ComboBox", "/A16Gray/"},
                      {7, "Edit", "/A16Gray/"},      {8, "SpinBox", "/A12Gray/"}, {9, "SpinBox", "/A12Gray/"}};
        // Day white is left out because, with plainDayWhite set, it resolves to the bare name.
        // Each setTheme call restamps the same table, so the theme folder follows the loop.
        for (int theme : {THEME_DAY_BLACK, THEME_DUSK, THEME_NIGHT}) {
            table.setTheme(theme);
            for (const auto& image : themed) {
                const std::string name = ResourceImage::getThemeFolder(table.entry(image.index));
                verifyImage(pathOf(ResourceImage::buildImagePath(RES_WIDGET, image.group, image.folder, name, 0)));
                // Only the window controls, indices 0 and 1, have hover files.
                if (image.index <= 1)
                    verifyImage(pathOf(ResourceImage::buildImagePath(RES_WIDGET, image.group, image.folder, name,
                                                                     ResourceImage::StateHover)));
            }
        }
    }

    void themeFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("plainDayWhite");
        QTest::addColumn<QString>("themedName");
        // The rows cover each branch. The theme folder is prefixed for day black, dusk and night,
        // and for day white only when plainDayWhite is 0. The default theme, the unknown value 5
        // and any sounds entry keep the bare name.
        QTest::newRow("default") << int(RES_WIDGET) << int(THEME_DEFAULT) << 1 << "Add";
        QTest::newRow("day white, plain") << int(RES_WIDGET) << int(THEME_DAY_WHITE) << 1 << "Add";
        QTest::newRow("day white, own folder") << int(RES_IMAGES) << int(THEME_DAY_WHITE) << 0 << "DayWhite/Add";
        QTest::newRow("day black") << int(RES_SYMBOL) << int(THEME_DAY_BLACK) << 1 << "DayBlack/Add";
        QTest::newRow("dusk") << int(RES_GRAPHIC) << int(THEME_DUSK) << 1 << "Dusk/Add";
        QTest::newRow("night") << int(RES_WIDGET) << int(THEME_NIGHT) << 1 << "Night/Add";
        QTest::newRow("unknown theme") << int(RES_WIDGET) << 5 << 0 << "Add";
        QTest::newRow("sounds never themed") << int(RES_SOUNDS) << int(THEME_DUSK) << 1 << "Add";
    }
    void themeFolder()
    {
        QFETCH(int, kind);
        QFETCH(int, theme);
        QFETCH(int, plainDayWhite);
        QFETCH(QString, themedName);
        // A hand-built entry makes kind, theme and plainDayWhite the only inputs to
        // getThemeFolder, independent of any table.
        CResource entry(static_cast<RESOURCE_KIND>(kind), "Add");
        entry.theme = static_cast<uint32_t>(theme);
        entry.plainDayWhite = static_cast<uint8_t>(plainDayWhite);
        QCOMPARE(QString::fromStdString(ResourceImage::getThemeFolder(entry)), themedName);
    }

    // The sounds root still builds a path, into the "Sounds" folder. Among the states 0 to 5, only
    // the value 4 selects the hover file.
    void onlyHoverStateAddsSuffix()
    {
        for (int state : {0, 1, 2, 3, 5})
            QCOMPARE(pathOf(ResourceImage::buildImagePath(RES_SOUNDS, "G", "/", "N", state)), QStringLiteral(":/G/Sounds/G/N.png"));
        QCOMPARE(pathOf(ResourceImage::buildImagePath(RES_SOUNDS, "G", "/", "N", 4)), QStringLiteral(":/G/Sounds/G/N_Hover.png"));
    }

    // Exactly the listed images and the two translations are compiled in.
    void resourceTreeHoldsTheImages()
    {
        // Prefixes of resources that Qt registers itself; they are skipped so only the
        // application's files are compared.
        const QStringList qtOwn = {":/qt-project.org/", ":/qpdf/", ":/qgradient/"};
        QSet<QString> found;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (std::none_of(qtOwn.begin(), qtOwn.end(), [&path](const QString& own) { return path.startsWith(own); }))
                found << path;
        }
        QSet<QString> expected = embeddedImagePaths();
        // Guards the table itself: 91 images before the two translation files are added.
        QCOMPARE(expected.size(), 91);
        expected << QStringLiteral(":/Translations/Languages/AisConfiguration_en.qm")
                 << QStringLiteral(":/Translations/Languages/CopyRight_en.qm");
        // Differences in both directions list extra and absent files separately, so each failure
        // names its paths.
        const QStringList unexpected = (found - expected).values();
        const QStringList missing = (expected - found).values();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected: " + unexpected.join(", ")));
        QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join(", ")));
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs the private slots in
// declaration order. The .moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TestImages)
#include "tst_images.moc"
