/*
 * Renders real widgets after ObjPalette has styled them, then reads pixels back from grabbed
 * images to check that colours, borders and pictures land where the look needs them. The pixel
 * helper samples one point of a fresh grab. commonestColour and verifyShowsPicture compare a
 * rendering with a picture file through the picture's most frequent opaque colour. initTestCase
 * registers the resource collections and the start-up font once, before every slot, so resource
 * image paths resolve. Each slot builds its widgets on the stack with children parented to them,
 * so the children are deleted with the test's top widget.
 */
#include "StartUpFont.h"
#include "resources/LibraryImage.h"
#include "resources/ResourceCollections.h"
#include "style/ObjPalette.h"
#include "style/CStyledItemDelegate.h"
#include "support/Singleton.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Grabs the whole widget on every call, so each sample is a new rendering; x and y are in the
// widget's own pixels.
QColor pixel(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

// How often the picture's commonest opaque colour occurs in the picture and in the rendering.
QPair<int, int> commonestColour(const QImage& rendered, const QString& picturePath)
{
    // A path that fails to load gives a null image of zero size, so counts stays empty and the
    // caller's inPicture > 0 check fails with the path as its message.
    const QImage picture(picturePath);
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            // Only fully opaque pixels count, because partly transparent ones blend with whatever
            // lies behind them once drawn and would never match exactly.
            if (qAlpha(colour) == 255)
                ++counts[colour];
        }
    }
    // QRgb 0 has alpha 0 and so is never counted; counts.value(0) is 0, and the first counted
    // colour replaces it.
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Strictly greater, so on a tie the colour met first in the map's key order wins, that is,
        // the one with the smallest QRgb value.
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    }
    // Matches exact QRgb values, alpha included, so a scaled, tinted or blended copy of the
    // picture scores fewer pixels.
    int shown = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x)
            shown += rendered.pixel(x, y) == commonest ? 1 : 0;
    }
    // First the picture's own count of its commonest colour, then how many rendered pixels have
    // that colour.
    return {counts.value(commonest), shown};
}

// The rendering holds the picture: nearly all of its commonest colour's pixels.
void verifyShowsPicture(QWidget& widget, const QString& picturePath)
{
    const auto [inPicture, shown] = commonestColour(widget.grab().toImage(), picturePath);
    QVERIFY2(inPicture > 0, qPrintable(picturePath));
    // Allows a loss of a tenth: 200 such pixels in the picture need at least 200 * 9 / 10 = 180 in
    // the rendering, and integer division rounds down.
    QVERIFY2(shown >= inPicture * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(inPicture)));
}

} // namespace

// Qt draws the composed sheets: the colours and pictures land where the look needs them.
class TstStyleRenders : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all slots; later slots read resource images and expect the start-up font.
    void initTestCase()
    {
        Resources::registerCollections();
        useStartUpFont();
    }

    void flatRoyalBluePushButton()
    {
        QWidget panel;
        auto* button = new QPushButton(&panel);
        button->resize(80, 30);
        // The sheet goes on the parent panel with an empty name; the test expects it to reach the
        // child button.
        ObjPalette::setPushBtnColorToneStyle(&panel, "", WG_COLOR_TONE_5);
        // Samples the centre of the 80x30 button, away from its border and rounded corners.
        QCOMPARE(pixel(*button, 40, 15), QColor(0x4169e1));
    }

    void checkedStateColours()
    {
        QWidget panel;
        auto* button = new QPushButton(&panel);
        button->setCheckable(true);
        button->resize(80, 30);
        ObjPalette::setPushBtnColorToneStyle(&panel, "", WG_COLOR_TONE_6);
        // Before checking, the centre must differ from the checked colour, so the compare below
        // proves that the checked state changed it.
        QVERIFY(pixel(*button, 40, 15) != QColor(0x0000ff));
        button->setChecked(true);
        QCOMPARE(pixel(*button, 40, 15), QColor(0x0000ff));
        // Column 0 is the button's edge, where the border is drawn whether or not the button is
        // checked.
        QCOMPARE(pixel(*button, 0, 15), QColor(0xa9a9a9));  // the border

        QPushButton title;
        title.setCheckable(true);
        title.setChecked(true);
        title.resize(120, 30);
        // A separate checkable title, checked before it is styled, for the home title look.
        ObjPalette::setHomeTitleStyle(&title);
        QCOMPARE(pixel(title, 60, 25), QColor(0xfffbf0));
    }

    void groupPanel()
    {
        QWidget group;
        group.setObjectName("wgGroup");
        group.resize(100, 60);
        // Styles the group under the object name set above, with the flag passed as false.
        ObjPalette::setGroupStyle(&group, false);
        QCOMPARE(pixel(group, 50, 30), QColor(0xfffbf0));
        // Row 0 and columns 0 and 1 carry the border colour while the middle carries the
        // background, so the border is at least two pixels wide on the left.
        QCOMPARE(pixel(group, 50, 0), QColor(0xa6caf0));
        QCOMPARE(pixel(group, 0, 30), QColor(0xa6caf0));
        QCOMPARE(pixel(group, 1, 30), QColor(0xa6caf0));
    }

    void whiteThemeStylesVerticalLinesOnly()
    {
        QWidget form;
        form.setObjectName("wgCentral");
        auto* layout = new QHBoxLayout(&form);
        auto* horizontal = new QFrame;
        horizontal->setFrameShape(QFrame::HLine);
        auto* vertical = new QFrame;
        vertical->setFrameShape(QFrame::VLine);
        layout->addWidget(horizontal);
        layout->addWidget(vertical);
        form.resize(200, 100);
        // Grabbed before any styling, so the later compare shows that the white theme left
        // horizontal lines as Qt draws them plain.
        const QImage plainHorizontal = horizontal->grab().toImage();

        CStyledItemDelegate delegate;
        // The delegate is a stack object handed over by reference and lives until the end of the
        // slot.
        ObjPalette::setWhiteThemeWgsStyle(&form, delegate);
        // Beside the drawn line lies the frame's background.
        QCOMPARE(pixel(*vertical, 0, vertical->height() / 2), QColor(0x191970));
        // Whole-image equality: any pixel of the horizontal line changed by the sheet fails the
        // test.
        QCOMPARE(horizontal->grab().toImage(), plainHorizontal);
    }

    void checkBoxIndicatorImage()
    {
        QWidget form;
        form.setObjectName("wgCentral");
        auto* checkBox = new QCheckBox(QStringLiteral("check"), &form);
        checkBox->setChecked(true);
        checkBox->resize(100, 30);
        CStyledItemDelegate delegate;
        ObjPalette::setWhiteThemeWgsStyle(&form, delegate);
        // One shared LibraryImage instance supplies the icon paths for the checked and unchecked
        // indicators.
        const LibraryImage& images = *Pattern::Singleton<LibraryImage>::Instance();
        // The checked state is compared with the picture at (0, 0) and the unchecked state with
        // (0, 1).
        verifyShowsPicture(*checkBox, QString::fromStdString(images.getCheckBoxIconPath(0, 0)));
        checkBox->setChecked(false);
        verifyShowsPicture(*checkBox, QString::fromStdString(images.getCheckBoxIconPath(0, 1)));
    }

    // Half checked stands for a value not read: its indicator is drawn, open or closed, so the
    // box never shows as a bare text.
    void halfCheckedIndicatorDrawn_data()
    {
        // One row enables the box ("open"), the other disables it ("closed").
        QTest::addColumn<bool>("open");
        QTest::newRow("open") << true;
        QTest::newRow("closed") << false;
    }

    void halfCheckedIndicatorDrawn()
    {
        QFETCH(bool, open);
        QWidget form;
        form.setObjectName("wgCentral");
        auto* checkBox = new QCheckBox(QStringLiteral("check"), &form);
        checkBox->setTristate(true);
        checkBox->setCheckState(Qt::PartiallyChecked);
        // A disabled box takes the sheet's disabled indicator rules rather than the enabled ones.
        checkBox->setEnabled(open);
        checkBox->resize(100, 30);
        CStyledItemDelegate delegate;
        ObjPalette::setWhiteThemeWgsStyle(&form, delegate);
        QStyleOptionButton option;
        // initFrom copies the box's state, rect and palette, so subElementRect finds the indicator
        // under whatever style the sheet installed.
        option.initFrom(checkBox);
        const QRect indicator = checkBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox);
        // Crops the grab to the indicator rectangle alone, leaving out the text.
        const QImage drawn = checkBox->grab().toImage().copy(indicator);
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                colours.insert(drawn.pixel(x, y));
        }
        // A single colour over the whole rectangle means nothing was drawn there; more than one
        // means some indicator was drawn.
        QVERIFY2(colours.size() > 1, qPrintable(QStringLiteral("%1 colour in %2x%3").arg(colours.size())
                                                     .arg(indicator.width()).arg(indicator.height())));
    }

    // The file name holds a blank and stands unquoted in url().
    void selectedWiFiTileImage()
    {
        QWidget tile;
        tile.setObjectName("wgWiFiApMode");
        tile.resize(100, 80);
        // Selected AP mode tile with both flags true, so the border and the AP picture are
        // expected.
        ObjPalette::setWiFiModeWgsStyle(&tile, LibraryImage::WIFI_MODE_AP, true, true);
        const QImage rendered = tile.grab().toImage();
        int dashes = 0;
        // Samples 60 pixels of the left column, rows 10 to 69, counting those of the border grey.
        for (int y = 10; y < 70; ++y)
            dashes += rendered.pixelColor(0, y) == QColor(0x808080) ? 1 : 0;
        // A solid border would give about 60 grey pixels and no border 0; a count between 15 and
        // 50 means the line has gaps, as a dashed line does.
        QVERIFY2(dashes > 15 && dashes < 50, qPrintable(QString::number(dashes)));  // a dashed border
        verifyShowsPicture(tile, ":/WiFiMode/Images/WiFiMode/0.AP Mode.png");
        // Restyles the same tile for client mode with the first flag false; the picture must
        // change to the client one.
        ObjPalette::setWiFiModeWgsStyle(&tile, LibraryImage::WIFI_MODE_CLIENT, false, true);
        verifyShowsPicture(tile, ":/WiFiMode/Images/WiFiMode/1.Client Mode.png");
    }
};

// Builds the test's main function, which creates the application object that widget tests need.
QTEST_MAIN(TstStyleRenders)
#include "tst_stylerenders.moc"
