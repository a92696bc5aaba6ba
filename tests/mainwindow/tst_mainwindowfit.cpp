#include "device/CCommSpacesManage.h"
#include "device/CWiFiAPExchangeSet.h"
#include "device/DeviceVersion.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/WindowFit.h"
#include "mainwindow/about/CAboutForm.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"
#include "widgets/WgFitLabel.h"
#include "widgets/WgHistogram.h"
#include "widgets/WgSelectorSwitch.h"

#include "PageLayout.h"
#include "StandInPortLister.h"
#include "StartUpFont.h"
#include "WiFiRestTicker.h"
#include "WindowDeviceFeed.h"
#include "WindowSimRig.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>

namespace {

constexpr int OtherVesselsPage = 4;
// A valid MMSI has nine digits.
const QString NineDigits = QStringLiteral("227006123");

// Where the widget's own text needs more room than it has, its name and both widths.
QString cutText(const QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    return needed > room ? QStringLiteral("%1: %2 > %3").arg(label->objectName()).arg(needed).arg(room) : QString();
}

// Where the widget runs into the left, right or bottom edge of its framed group, its name.
QString atTheEdge(const QWidget* widget, const QWidget* group)
{
    const QRect inGroup(widget->mapTo(group, QPoint()), widget->size());
    const bool clear = inGroup.left() >= 3 && inGroup.right() < group->width() - 3
                       && inGroup.bottom() < group->height() - 3;
    return clear ? QString() : widget->objectName() + QStringLiteral(" at the edge");
}

// Where each visible widget of the page stands in the window, leaving out the section's own.
QHash<const QWidget*, QRect> placesOutside(const QWidget& page, const QWidget& section)
{
    QHash<const QWidget*, QRect> places;
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget != &section && !section.isAncestorOf(widget))
            places.insert(widget, QRect(widget->mapTo(widget->window(), QPoint()), widget->size()));
    }
    return places;
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The widgets that stand elsewhere, or show or hide, in the second of two pictures of a page.
QStringList moved(const QHash<const QWidget*, QRect>& before, const QHash<const QWidget*, QRect>& after,
                  const QString& when)
{
    const auto text = [](const QRect& rect) {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    QStringList faults;
    for (auto place = before.cbegin(); place != before.cend(); ++place) {
        if (!after.contains(place.key()))
            faults << QStringLiteral("%1: %2 hid it").arg(nameOf(place.key()), when);
        else if (after.value(place.key()) != place.value())
            faults << QStringLiteral("%1: %2 moved it from %3 to %4")
                          .arg(nameOf(place.key()), when, text(place.value()), text(after.value(place.key())));
    }
    for (auto place = after.cbegin(); place != after.cend(); ++place) {
        if (!before.contains(place.key()))
            faults << QStringLiteral("%1: %2 showed it").arg(nameOf(place.key()), when);
    }
    return faults;
}

// Where a satellite number's glyphs lie in the scene: at the baseline its item lays it out on.
QPainterPath numberInk(const QGraphicsTextItem& number)
{
    const QTextBlock block = number.document()->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    const QPointF baseline =
        number.scenePos() + block.layout()->position() + QPointF(line.x(), line.y() + line.ascent());
    QPainterPath ink;
    ink.addText(baseline, number.font(), number.toPlainText());
    return ink;
}

// The two-digit number whose glyphs are widest in the font.
int widestTwoDigits(const QFont& font)
{
    int widest = 10;
    qreal width = 0;
    for (int number = 10; number < 100; ++number) {
        QPainterPath ink;
        ink.addText(QPointF(), font, QString::number(number));
        if (ink.boundingRect().width() > width) {
            width = ink.boundingRect().width();
            widest = number;
        }
    }
    return widest;
}

// The satellite numbers the sky view shows, in the order of their slots.
QList<QGraphicsTextItem*> shownNumbers(const ModSatelliteMap& map)
{
    QList<QGraphicsTextItem*> numbers;
    for (QGraphicsItem* item : map.items(Qt::AscendingOrder)) {
        auto* number = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (number && !item->parentItem() && item->isVisible())
            numbers << number;
    }
    return numbers;
}

// Satellites of the sky view that the user cannot read whole: a number past its disc, or a disc
// or number under a compass item.
QStringList hiddenSatellites(const ModSatelliteMap& map)
{
    QStringList faults;
    QList<QGraphicsItem*> satellites;
    QList<std::pair<const QGraphicsEllipseItem*, const QGraphicsTextItem*>> pairs;
    const QGraphicsEllipseItem* disc = nullptr;
    // A satellite's number is added right after its disc.
    for (QGraphicsItem* item : map.items(Qt::AscendingOrder)) {
        if (item->parentItem() || !item->isVisible())
            continue;
        if (const auto* symbol = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
            disc = symbol;
            satellites << item;
        } else if (const auto* number = qgraphicsitem_cast<QGraphicsTextItem*>(item); number && disc) {
            pairs.append({disc, number});
            satellites << item;
        }
    }
    for (const auto& [symbol, number] : pairs) {
        const QString name = QStringLiteral("%1 at %2,%3")
                                 .arg(number->toPlainText())
                                 .arg(symbol->scenePos().x())
                                 .arg(symbol->scenePos().y());
        QPainterPath round;
        round.addEllipse(symbol->mapRectToScene(symbol->rect()));
        const QPainterPath ink = numberInk(*number);
        if (!round.contains(ink))
            faults << name + QStringLiteral(" runs past its disc");
        // The topmost item where the satellite is drawn is one of the satellites.
        const auto covered = [&](const QRectF& drawn) {
            const QList<QGraphicsItem*> stack = map.items(drawn, Qt::IntersectsItemShape, Qt::DescendingOrder);
            return !stack.isEmpty() && !satellites.contains(stack.first());
        };
        if (covered(symbol->sceneBoundingRect()) || covered(ink.boundingRect()))
            faults << name + QStringLiteral(" lies under a compass item");
    }
    return faults;
}

// The tip a widget shows where the pointer rests at the point, as the user asks for it; empty
// when none shows.
QString tipAt(QWidget* widget, const QPoint& point)
{
    // A tip fades as it goes: the last one gone first.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
        return QStringLiteral("the last tip stays");
    QHelpEvent hover(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QRect inTheWindow(const QWidget* widget)
{
    return {widget->mapTo(widget->window(), QPoint()), widget->size()};
}

// Where a control cannot be brought into view whole: scrolled to, the part of it that lies
// inside every widget that holds it is less than the page area, or the window, can show of it.
QString unreachable(QWidget* control, QScrollArea& area)
{
    const bool scrolls = area.widget()->isAncestorOf(control);
    if (scrolls) {
        // The whole control, where the area's own call shows a field's cursor alone: its middle,
        // with margins a pixel past its edges, which the area counts as outside; or, where it is
        // larger than the area, its start.
        const QRect placed(control->mapTo(area.widget(), QPoint()), control->size());
        const QSize room = area.viewport()->size();
        const bool fitsAcross = placed.width() < room.width();
        const bool fitsDown = placed.height() < room.height();
        area.ensureVisible(fitsAcross ? placed.center().x() : placed.left(),
                           fitsDown ? placed.center().y() : placed.top(), fitsAcross ? placed.width() / 2 + 1 : 0,
                           fitsDown ? placed.height() / 2 + 1 : 0);
        QApplication::processEvents();
    }
    QRect seen = inTheWindow(control);
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget())
        seen &= inTheWindow(holder);
    const QSize room = scrolls ? area.viewport()->size() : control->window()->size();
    const QSize wanted = control->size().boundedTo(room);
    if (seen.width() >= wanted.width() && seen.height() >= wanted.height())
        return {};
    return QStringLiteral("%1 (%2): %3 x %4 of it in view")
        .arg(nameOf(control), QString::fromLatin1(control->metaObject()->className()))
        .arg(seen.width())
        .arg(seen.height());
}

// The controls of the window a user works with: buttons, selectors, fields, the Wi-Fi switch and
// the Home tiles' links.
QList<QWidget*> controlsOf(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)
                             || qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                             || qobject_cast<WgSelectorSwitch*>(widget)
                             || (qobject_cast<QLabel*>(widget) && widget->objectName().endsWith(QLatin1String("More")));
        // A selector's own line edit goes with it.
        if (control && widget->isVisible() && widget->window() == &window
            && !qobject_cast<QComboBox*>(widget->parentWidget()))
            controls << widget;
    }
    return controls;
}

// The height of the window's own push buttons, Connect's the lowest: one lower is hard to hit.
constexpr int ButtonHeight = 25;

// The section show/hide toggles sit, lower, in their sections' title bars.
const QStringList TitleBarToggles = {"btnCfgAdvancedConfDisp", "btnWiFiAdvConfigDisp"};

// Push buttons with a text that are lower than the window's buttons, by name and height.
QStringList lowButtons(const QWidget& root)
{
    QStringList faults;
    for (const QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->isVisible() && !button->text().isEmpty() && button->height() < ButtonHeight
            && !TitleBarToggles.contains(button->objectName()))
            faults << QStringLiteral("%1 is %2 px high").arg(nameOf(button)).arg(button->height());
    }
    return faults;
}

const char* const PageNames[AisConfiguration::PageCount] = {
    "Home", "Configuration", "GPS Status", "Diagnostics", "Other Vessels", "Serial Data", "Wi-Fi",
};

enum WIFI_SHOWN : int
{
    WIFI_ACCESS_POINT,
    WIFI_MODE_CHANGING, // the waiting panel of a mode change under way
    WIFI_CLIENT,
};

// What the simulated transponder holds.
enum SIM_VALUES : int
{
    SIM_FACTORY,     // its own settings
    SIM_NO_MMSI,     // no MMSI yet
    SIM_LONG_VALUES, // the longest texts it can report, and networks with 32-character names
};

// Networks whose names fill the 32 bytes a name has, two of them alike in their first 26.
const char* const LongNetworks = "Marina Wharf Guest WiFi 5G North,0C:80:63:1A:2B:11,6,-48,WPA2-PSK,marina-guest\n"
                                 "Marina Wharf Guest WiFi 5G South,0C:80:63:1A:2B:12,1,-62,WPA2-PSK,marina-guest\n"
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW,0C:80:63:1A:2B:13,11,-70,WPA2-PSK,widest-name\n"
                                 "Harbour Cafe,0C:80:63:1A:2B:14,3,-80,NONE,\n";


// Widgets meant to break a rule of the page walk.
const std::vector<PageLayout::SException> LayoutExceptions = {
    {"btnHomeConfiguration", PageLayout::CHECK_EDGE, "a tile's title tab stands in its corner"},
    {"btnHomeDiagnostics", PageLayout::CHECK_EDGE, "a tile's title tab stands in its corner"},
    {"btnHomeSatelliteStatus", PageLayout::CHECK_EDGE, "a tile's title tab stands in its corner"},
    {"btnHomeOtherVessels", PageLayout::CHECK_EDGE, "a tile's title tab stands in its corner"},
    {"btnHomeWiFi", PageLayout::CHECK_EDGE, "a tile's title tab stands in its corner"},
    {"cbbxCfgVesselType", PageLayout::CHECK_TEXT, "fixed at 250 px, narrower than its longest vessel types"},
    {"tbvwOtherVessels", PageLayout::CHECK_EDGE, "2 px inside its panel: the table's frame lines the panel's"},
};

} // namespace

// The window at its fixed size as the program shows it, with the program's fonts and look: the
// pages' widgets get room for what they show.
class TestMainWindowFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AisConfiguration> m_window;
    std::unique_ptr<CWindowDeviceFeed> m_feed;
    Ui::AisConfiguration* m_ui = nullptr;
    // The page walk's window, on the simulated transponder of the model given.
    WindowSimRig m_rig;
    WiFiRestTicker m_ticks{m_rig};
    std::unique_ptr<BoxAnswerer> m_boxes;
    int m_rigModel = 0;
    SIM_VALUES m_rigValues = SIM_FACTORY;
    QTemporaryDir m_files;

    void showPage(int page)
    {
        m_window->updateCurPageDisp(page);
        QApplication::processEvents();
    }

    void stopRig()
    {
        m_ticks.release();
        QVERIFY(m_rig.stop());
        m_rigModel = 0;
    }

    QStringList simArguments(SIM_VALUES values)
    {
        if (values == SIM_NO_MMSI)
            return {"--mmsi", "0"};
        if (values != SIM_LONG_VALUES)
            return {};
        const QString networks = m_files.filePath(QStringLiteral("networks"));
        QFile file(networks);
        if (!file.open(QIODevice::WriteOnly) || file.write(LongNetworks) < 0)
            return {};
        return {"--dump-value", "Ship Name=WWWWWWWWWWWWWWWWWWWW", "--dump-value", "Call Sign=WWWWWWW",
                "--dump-value", "Ship Cargo Type=33", "--dump-value", "S/N=SN-202612130045",
                "--dump-value", "Firmware=2.00.17-rc3-build.202612",
                "--wifi-value", "AT+VER=SIM-WIFI 1.0.3 build 2026121301",
                "--wifi-value", "AT+APSSID=Marina Wharf Guest WiFi 5G North", "--access-points", networks};
    }

    // The window connected to the model holding the values, its configuration read and, with a
    // Wi-Fi module, the module's first query at rest.
    void useModel(int model, SIM_VALUES values = SIM_FACTORY)
    {
        if (m_rigModel == model && m_rigValues == values)
            return;
        stopRig();
        m_rigValues = values;
        QVERIFY(m_rig.connectSim(model, simArguments(values)));
        QVERIFY(m_ticks.detectFrom(WindowSimRig::Start));
        if (model == MACHINE_Q_375)
            QVERIFY(m_ticks.tickUntilRest());
        QVERIFY(m_rig.ui()->wgMainMenu->isEnabled());
        m_rigModel = model;
    }

    // The Wi-Fi mode as asked, its change answered Yes; a change under way is left running.
    void useWiFiMode(WIFI_SHOWN shown)
    {
        Ui::AisConfiguration* ui = m_rig.ui();
        if (!ui->wgWiFiCfgWaiting->isHidden())
            QVERIFY(m_ticks.tickUntilRest());
        const bool client = ui->rdbWiFiClient->isChecked();
        if (shown == WIFI_ACCESS_POINT ? !client : shown == WIFI_CLIENT && client)
            return;
        m_boxes->reset(QMessageBox::Yes);
        (client ? ui->rdbWiFiAccessPoint : ui->rdbWiFiClient)->click();
        QVERIFY(m_rig.boxesAnswered());
        QVERIFY(!ui->wgWiFiCfgWaiting->isHidden());
        if (shown != WIFI_MODE_CHANGING)
            QVERIFY(m_ticks.tickUntilRest());
        m_boxes->reset();
    }

    // The page as a user opens it, with its advanced settings shown; on the Wi-Fi page the mode
    // as asked, a client's scan list filled.
    void openPage(int page, WIFI_SHOWN wifi)
    {
        Ui::AisConfiguration* ui = m_rig.ui();
        m_rig.window().mainMenuGroup()->button(page)->click();
        if (page == AisConfiguration::PAGE_CONFIGURATION && ui->lblCfgTransceiver->isHidden())
            ui->btnCfgAdvancedConfDisp->click();
        if (page == AisConfiguration::PAGE_WIFI) {
            useWiFiMode(wifi);
            if (wifi == WIFI_CLIENT && ui->tbvwWiFiCfgClient->model()->rowCount() == 0) {
                ui->btnWiFiCfgClientRefresh->click();
                QVERIFY(m_ticks.tickUntilRest());
            }
            if (wifi != WIFI_MODE_CHANGING && !ui->btnWiFiFactoryReset->isVisible())
                ui->btnWiFiAdvConfigDisp->click();
        }
        QApplication::processEvents();
    }

    // A scan row's name takes the connection cell too while that shows no button; a name cut
    // short there shows whole in its tip. A row once clicked shows its button in its own cell.
    static QStringList scanRowFaults(QTableView& table)
    {
        QStringList faults;
        const QAbstractItemModel* rows = table.model();
        const int name = CWiFiAPExchangeSet::AP_ITEM_SSID;
        const int connection = CWiFiAPExchangeSet::AP_ITEM_CONNECTION;
        const int nameRoom = table.columnWidth(name) + table.columnWidth(connection);
        bool someCut = false;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex cell = rows->index(row, name);
            const QRect place = table.visualRect(cell);
            if (place.width() != nameRoom)
                faults << QStringLiteral("row %1: its name has %2 px of the %3")
                              .arg(row)
                              .arg(place.width())
                              .arg(nameRoom);
            const QString text = cell.data().toString();
            const bool cut = table.fontMetrics().horizontalAdvance(text) > place.width();
            someCut = someCut || cut;
            const QString tip = tipAt(table.viewport(), place.center());
            if (tip != (cut ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QString()))
                faults << QStringLiteral("row %1: \"%2\" shows in its tip as \"%3\"").arg(row).arg(text, tip);
        }
        if (!someCut)
            faults << QStringLiteral("no name of the list is cut: the names are not the long ones");
        // Clicked, the first row shows its Connect button beside its name.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(rows->index(0, name)).center());
        QApplication::processEvents();
        const QModelIndex button = rows->index(0, connection);
        if (button.data(Qt::DecorationRole).value<QIcon>().isNull()
            || table.visualRect(button).width() != table.columnWidth(connection))
            faults << QStringLiteral("the clicked row shows no button in its connection cell");
        return faults;
    }

    // The "More..." links of the Home tiles in one row stand level, whatever each tile holds.
    static QStringList unevenHomeLinks(const Ui::AisConfiguration& ui)
    {
        QStringList faults;
        const std::pair<QLabel*, QLabel*> rows[] = {{ui.lblHomeConfigurationMore, ui.lblHomeDiagnosticsMore},
                                                   {ui.lblHomeGPSStatusMore, ui.lblHomeOtherVesselsMore}};
        for (const auto& [left, right] : rows) {
            const int leftTop = left->mapTo(left->window(), QPoint()).y();
            const int rightTop = right->mapTo(right->window(), QPoint()).y();
            if (leftTop != rightTop)
                faults << QStringLiteral("%1 at %2, %3 at %4")
                              .arg(left->objectName())
                              .arg(leftTop)
                              .arg(right->objectName())
                              .arg(rightTop);
        }
        return faults;
    }

    // The values of the Wi-Fi status rows shown start in one column, and the advanced section's
    // on/off switch and Reset end in one.
    static QStringList unevenWiFiColumns(AisConfiguration& window)
    {
        const Ui::AisConfiguration& ui = *window.form();
        const auto placed = [](const QWidget* widget) {
            return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
        };
        QStringList faults;
        QList<const QLabel*> values;
        for (const QLabel* value : {ui.lblWiFiStatusSSIDValue, ui.lblWiFiStatusIPAddrValue,
                                    ui.lblWiFiStatusVersionValue}) {
            if (value->isVisible())
                values << value;
        }
        for (const QLabel* value : values) {
            if (placed(value).left() != placed(values.first()).left())
                faults << QStringLiteral("%1 starts at %2, %3 at %4")
                              .arg(value->objectName())
                              .arg(placed(value).left())
                              .arg(values.first()->objectName())
                              .arg(placed(values.first()).left());
        }
        const QWidget* onOff = window.view()->wifiEnableSwitch();
        const QWidget* reset = ui.btnWiFiFactoryReset;
        if (reset->isVisible() && placed(onOff).right() != placed(reset).right())
            faults << QStringLiteral("the Wi-Fi switch ends at %1, btnWiFiFactoryReset at %2")
                          .arg(placed(onOff).right())
                          .arg(placed(reset).right());
        return faults;
    }

    // The Wi-Fi status box shows no empty line above its rows.
    static QStringList emptyStatusLine(const Ui::AisConfiguration& ui)
    {
        const QWidget* box = ui.wgWiFiStatus;
        int top = box->height();
        int bottom = 0;
        for (const QWidget* row : {ui.wgWiFiStatusSSID, ui.wgWiFiStatusIPAddr, ui.wgWiFiStatusVersion}) {
            if (!row->isVisible())
                continue;
            top = std::min(top, row->geometry().top());
            bottom = std::max(bottom, row->geometry().bottom());
        }
        const int above = top;
        const int below = box->height() - 1 - bottom;
        if (above <= below + 1)
            return {};
        return {QStringLiteral("wgWiFiStatus: %1 px above its rows, %2 px below").arg(above).arg(below)};
    }

private slots:
    void initTestCase()
    {
        Resources::registerCollections();
        useStartUpFont();
        m_boxes = std::make_unique<BoxAnswerer>();
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_window->refreshTimer()->stop();
        m_window->secondsSource().set(1000);
        m_ui = m_window->form();
        m_feed = std::make_unique<CWindowDeviceFeed>(m_window->commSpaces()->getDeviceComm());
        m_window->commSpaces()->getDeviceComm().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
        // Real position reports (libais's examples): rows with nine-digit MMSIs in both tables.
        QFile examples(QStringLiteral(AIS_REFDATA_DIR "/ais-libais/typeexamples.nmea"));
        QVERIFY(examples.open(QIODevice::ReadOnly));
        for (const QByteArray& line : examples.readAll().split('\n')) {
            const int sum = line.indexOf('*');
            if (line.startsWith("!AIVDM,1,1,") && sum > 0)
                m_feed->receive(line.left(sum + 3) + "\r\n");
        }
        m_window->onTimerRefresh();
        m_window->enableConfigDisp();
        // The fullest Home page: a device with the Wi-Fi module shows its tile too.
        m_ui->wgHomeWiFi->show();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), QSize(1000, 720));
    }

    void cleanup() { m_window->view()->updateAisAdvConfigDisp(false, MACHINE_Q_375); }

    void cleanupTestCase()
    {
        m_feed.reset();
        m_window.reset();
        stopRig();
    }

    void pagesLaidOut_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("wifi");
        const std::pair<int, const char*> models[] = {{MACHINE_UNIT_K_42, "UNIT-K-42"}, {MACHINE_Q_375, "Q-375"}};
        for (const auto& [model, name] : models) {
            for (int page = 0; page < AisConfiguration::PAGE_WIFI; ++page)
                QTest::addRow("%s, %s", name, PageNames[page])
                    << model << int(SIM_FACTORY) << page << int(WIFI_ACCESS_POINT);
        }
        // Only the Q-375 has a Wi-Fi module.
        const int wifi = AisConfiguration::PAGE_WIFI;
        const int q375 = MACHINE_Q_375;
        QTest::newRow("Q-375, Wi-Fi, access point") << q375 << int(SIM_FACTORY) << wifi << int(WIFI_ACCESS_POINT);
        QTest::newRow("Q-375, Wi-Fi, mode change") << q375 << int(SIM_FACTORY) << wifi << int(WIFI_MODE_CHANGING);
        QTest::newRow("Q-375, Wi-Fi, client") << q375 << int(SIM_FACTORY) << wifi << int(WIFI_CLIENT);
        // Its Message 27 switch closed, saying why.
        QTest::newRow("Q-375 without an MMSI, Configuration")
            << q375 << int(SIM_NO_MMSI) << int(AisConfiguration::PAGE_CONFIGURATION) << int(WIFI_ACCESS_POINT);
    }

    // Every page of each model as the device fills it, its advanced settings shown: every text
    // and every selector's entry shows whole, every control keeps inside its panel, the fields
    // of a form line up, tables fill their width, and the window at its designed size shows the
    // page without scrolling.
    void pagesLaidOut()
    {
        QFETCH(int, model);
        QFETCH(int, values);
        QFETCH(int, page);
        QFETCH(int, wifi);
        useModel(model, SIM_VALUES(values));
        if (QTest::currentTestFailed())
            return;
        AisConfiguration& window = m_rig.window();
        Ui::AisConfiguration* ui = m_rig.ui();
        window.mainMenuGroup()->button(page)->click();
        if (page == AisConfiguration::PAGE_WIFI)
            useWiFiMode(WIFI_SHOWN(wifi));
        if (QTest::currentTestFailed())
            return;
        QStringList faults;
        if (page == AisConfiguration::PAGE_CONFIGURATION) {
            // Opening and closing the advanced settings moves nothing outside their section.
            const QWidget& section = *ui->wgCfgAdvConfig;
            if (ui->lblCfgTransceiver->isVisible())
                ui->btnCfgAdvancedConfDisp->click();
            QApplication::processEvents();
            const auto closed = placesOutside(*ui->tabMainConfiguration, section);
            ui->btnCfgAdvancedConfDisp->click();
            QApplication::processEvents();
            const auto open = placesOutside(*ui->tabMainConfiguration, section);
            faults << moved(closed, open, QStringLiteral("\"More...\""));
            ui->btnCfgAdvancedConfDisp->click();
            QApplication::processEvents();
            faults << moved(open, placesOutside(*ui->tabMainConfiguration, section), QStringLiteral("\"Hide...\""));
            ui->btnCfgAdvancedConfDisp->click();
            QVERIFY(ui->lblCfgTransceiver->isVisible());
        }
        if (page == AisConfiguration::PAGE_WIFI && wifi != WIFI_MODE_CHANGING && !ui->btnWiFiFactoryReset->isVisible())
            ui->btnWiFiAdvConfigDisp->click();
        QApplication::processEvents();
        QWidget* shown = page == AisConfiguration::PAGE_HOME ? ui->wgMainContent : ui->tbwgMain->currentWidget();
        QVERIFY(shown->isVisible());

        faults << PageLayout::cutOrOutside(*shown, LayoutExceptions);
        for (const QWidget* bar : {ui->wgComm, ui->wgMainMenu})
            faults << PageLayout::cutOrOutside(*bar, LayoutExceptions);
        faults << PageLayout::unevenForms(*shown) << PageLayout::shortRows(*shown) << lowButtons(*shown)
               << PageLayout::clippedFrames(*shown, window.grab().toImage());
        if (page == AisConfiguration::PAGE_HOME)
            faults << unevenHomeLinks(*ui);
        if (page == AisConfiguration::PAGE_WIFI && wifi != WIFI_MODE_CHANGING)
            faults << emptyStatusLine(*ui) << unevenWiFiColumns(window);
        const QScrollArea* area = window.view()->pageArea();
        if (area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0)
            faults << QStringLiteral("the page scrolls in the window at its designed size: %1 x %2 in %3 x %4")
                          .arg(area->widget()->width())
                          .arg(area->widget()->height())
                          .arg(area->viewport()->width())
                          .arg(area->viewport()->height());
        if (values == SIM_NO_MMSI && !ui->chbxCfgMsg27->text().contains(window.view()->msgText().msg27Closed))
            faults << QStringLiteral("the closed Message 27 switch does not say why");
        // One line each: Qt Test cuts a long message.
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each above").arg(faults.size())));
    }

    // The signal chart shares the GPS Status page with the sky view instead of being squeezed out.
    void snrChartHasRoom()
    {
        showPage(2);
        const WgHistogram& chart = m_window->view()->snrHistogram();
        QVERIFY(chart.isVisible());
        // The chart's axis stands 32 pixels above its bottom and its scale needs 48 more.
        QVERIFY2(chart.height() >= 150, qPrintable(QString::number(chart.height())));
        QVERIFY(chart.width() >= 400);
        // The sky view keeps its fixed size beside it.
        QCOMPARE(m_ui->gpvwSatelliteMap->size(), QSize(280, 280));
        const QRect map(m_ui->gpvwSatelliteMap->mapTo(m_window.get(), QPoint()), m_ui->gpvwSatelliteMap->size());
        QVERIFY(!map.intersects(QRect(chart.mapTo(m_window.get(), QPoint()), chart.size())));
    }

    void vesselTablesFitTheirTexts_data()
    {
        QTest::addColumn<bool>("home");
        QTest::newRow("Home") << true;
        QTest::newRow("Other Vessels") << false;
    }

    // A nine-digit MMSI shows whole, and so does every column title.
    void vesselTablesFitTheirTexts()
    {
        QFETCH(bool, home);
        showPage(home ? 0 : OtherVesselsPage);
        QTableView* table = home ? m_ui->tbvwHomeOtherVessels : m_ui->tbvwOtherVessels;
        QVERIFY(table->isVisible());
        QVERIFY(table->model()->rowCount() >= 3);

        // What the delegate asks for the column's nine-digit cells, padding included; the examples
        // also hold a few invalid ten-digit numbers, left out here.
        QList<int> longer;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, 0).data().toString().size() > NineDigits.size())
                longer << row;
        }
        for (int row : longer)
            table->setRowHidden(row, true);
        const int needed = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(0);
        for (int row : longer)
            table->setRowHidden(row, false);
        QVERIFY2(needed <= table->columnWidth(0),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(table->columnWidth(0))));
        QVERIFY(table->fontMetrics().horizontalAdvance(NineDigits) < table->columnWidth(0));

        const QHeaderView* header = table->horizontalHeader();
        QStringList cut;
        for (int column = 0; column < header->count(); ++column) {
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            const int titleWidth = header->fontMetrics().horizontalAdvance(title);
            if (!header->isSectionHidden(column) && titleWidth >= header->sectionSize(column))
                cut << QStringLiteral("%1: %2 >= %3").arg(title).arg(titleWidth).arg(header->sectionSize(column));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void valuesShowWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("Home") << 0 << QStringList{"wgHomeConfiguration", "wgHomeDiagnostics", "wgHomeWiFi"};
        QTest::newRow("Configuration") << 1 << QStringList{"wgConfiguration"};
        QTest::newRow("Diagnostics") << 3 << QStringList{"wgDiagDevice", "wgDiagDiagnosisCheck"};
    }

    // Texts and their placeholders show whole, and keep clear of their groups' framed edges.
    void valuesShowWhole()
    {
        QFETCH(int, page);
        QFETCH(QStringList, groups);
        // The status lamps show for the first model.
        m_ui->wgDiagStatus->show();
        showPage(page);
        QStringList cut;
        for (const QString& name : groups) {
            auto* group = m_window->findChild<QWidget*>(name);
            QVERIFY2(group && group->isVisible(), qPrintable(name));
            for (QLabel* label : group->findChildren<QLabel*>()) {
                if (!label->isVisible() || !label->pixmap(Qt::ReturnByValue).isNull())
                    continue;
                const QString fault = cutText(label);
                if (!fault.isEmpty())
                    cut << fault;
                const QString edge = atTheEdge(label, group);
                if (!edge.isEmpty())
                    cut << edge;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void pageFitsTheWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("Home") << 0 << "wgMainHome" << false;
        QTest::newRow("Configuration") << 1 << "wgConfiguration" << false;
        QTest::newRow("Configuration, advanced settings") << 1 << "wgConfiguration" << true;
    }

    // The page's content gets at least the room its layout needs, inside the window, so nothing
    // is squeezed or cut at its edges.
    void pageFitsTheWindow()
    {
        QFETCH(int, page);
        QFETCH(QString, content);
        QFETCH(bool, advanced);
        // The model with the most advanced settings.
        m_window->view()->updateAisAdvConfigDisp(advanced, MACHINE_Q_375);
        showPage(page);
        auto* shown = m_window->findChild<QWidget*>(content);
        QVERIFY(shown && shown->isVisible());
        const QSize needed = shown->layout()->minimumSize();
        QVERIFY2(needed.width() <= shown->width() && needed.height() <= shown->height(),
                 qPrintable(QStringLiteral("%1 x %2 > %3 x %4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(shown->width())
                                .arg(shown->height())));
        QVERIFY(m_window->rect().contains(QRect(shown->mapTo(m_window.get(), QPoint()), shown->size())));
    }

    void homeViewsClearOfTheirFrames_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("tile");
        QTest::newRow("sky view") << "gpvwHomeSatelliteMap" << "wgHomeGPSStatus";
        QTest::newRow("vessel table") << "tbvwHomeOtherVessels" << "wgHomeOtherVessels";
    }

    // The Home tiles' views stand inside their tiles' frames.
    void homeViewsClearOfTheirFrames()
    {
        QFETCH(QString, view);
        QFETCH(QString, tile);
        showPage(0);
        auto* shown = m_window->findChild<QWidget*>(view);
        auto* group = m_window->findChild<QWidget*>(tile);
        QVERIFY(shown && shown->isVisible() && group);
        const QString edge = atTheEdge(shown, group);
        QVERIFY2(edge.isEmpty(), qPrintable(edge));
    }

    void skyViewShowsWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("wifiTile");
        QTest::newRow("Home, a tile wider than tall") << 0 << "gpvwHomeSatelliteMap" << true;
        QTest::newRow("Home without the Wi-Fi tile") << 0 << "gpvwHomeSatelliteMap" << false;
        QTest::newRow("GPS Status, a square") << 2 << "gpvwSatelliteMap" << true;
    }

    // The whole sky shows in its view: satellites on the horizon under the four compass letters
    // and in the zenith lie inside it, no scroll bar shows, and the map takes most of the smaller
    // side. Each satellite reads whole: above the compass, the widest name inside its disc.
    void skyViewShowsWhole()
    {
        QFETCH(int, page);
        QFETCH(QString, view);
        QFETCH(bool, wifiTile);
        // A device without the Wi-Fi module gives the Home tiles more height.
        m_ui->wgHomeWiFi->setVisible(wifiTile);
        showPage(page);
        auto* shown = m_window->findChild<QGraphicsView*>(view);
        QVERIFY(shown && shown->isVisible());
        auto* map = qobject_cast<ModSatelliteMap*>(shown->scene());
        QVERIFY(map);
        map->updateSatelliteSymbol(0, QStringLiteral("10"), 90, 0, 40, true);
        QCOMPARE(shownNumbers(*map).size(), 1);
        const int widest = widestTwoDigits(shownNumbers(*map).first()->font());
        const QPoint sky[] = {{0, 0}, {90, 0}, {180, 0}, {270, 0}, {0, 90}}; // azimuth, elevation
        // The widest two digits, and names of a system's letter and up to three digits.
        const QString names[] = {QString::number(widest), QStringLiteral("E301"), QStringLiteral("C06"),
                                 QStringLiteral("W88"), QStringLiteral("G32")};
        for (int slot = 0; slot < int(std::size(sky)); ++slot)
            map->updateSatelliteSymbol(slot, names[slot], sky[slot].y(), sky[slot].x(), 40, true);
        QApplication::processEvents();
        const QStringList hidden = hiddenSatellites(*map);

        QVERIFY(!shown->verticalScrollBar()->isVisible());
        QVERIFY(!shown->horizontalScrollBar()->isVisible());
        // The view has laid out its room for its present size.
        QCOMPARE(shown->viewport()->size(), shown->maximumViewportSize());
        const QRect room = shown->viewport()->rect();
        QStringList outside;
        QRect background;
        for (QGraphicsItem* item : map->items()) {
            if (!item->isVisible())
                continue;
            // A text's glyphs stand inside its document's margin.
            const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            const qreal inset = text ? text->document()->documentMargin() : 0;
            const QRectF drawn = item->sceneBoundingRect().adjusted(inset, inset, -inset, -inset);
            const QRect placed = shown->mapFromScene(drawn).boundingRect();
            if (!room.contains(placed))
                outside << QStringLiteral("%1,%2 %3x%4")
                               .arg(placed.x())
                               .arg(placed.y())
                               .arg(placed.width())
                               .arg(placed.height());
            if (item->type() == QGraphicsPixmapItem::Type)
                background = placed;
        }
        map->clearSatelliteIdItems();
        m_ui->wgHomeWiFi->show();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("room %1x%2: ").arg(room.width()).arg(room.height())
                                               + outside.join(QStringLiteral("; "))));
        const int side = std::min(room.width(), room.height());
        QVERIFY2(std::min(background.width(), background.height()) >= side * 3 / 4,
                 qPrintable(QStringLiteral("%1x%2 in %3").arg(background.width()).arg(background.height()).arg(side)));
    }

    void connectLineKeepsToItsPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("whole"); // the line has room for all it says
        QTest::newRow("an unknown model of the longest text") << 0 << QString() << true;
        QTest::newRow("the device silent") << 1 << QString() << true;
        QTest::newRow("the link lost, a short port path") << 2 << "/dev/ttyUSB0" << true;
        QTest::newRow("the link lost, a long port path")
            << 2 << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0" << false;
        QTest::newRow("a Wi-Fi job holding the device") << 3 << QString() << true;
        QTest::newRow("the device silent after its leaves went unanswered") << 4 << QString() << true;
        QTest::newRow("the link lost while the device was held") << 5 << "/dev/ttyUSB0" << true;
    }

    // Whatever the line beside Connect says, Connect, the port selector and the page below stay
    // where they are: the line wraps within the bar, and what it cannot show there ends in an
    // ellipsis, whole in its tip.
    void connectLineKeepsToItsPlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, port);
        QFETCH(bool, whole);
        CAisConfigurationView* view = m_window->view();
        showPage(AisConfiguration::PAGE_HOME);
        view->updateCommConntDisp();
        QApplication::processEvents();
        const QList<const QWidget*> steady = {m_ui->btnCommConnt, &view->serialPortComboBox(), m_ui->wgComm,
                                              m_ui->lblConntStatus, m_ui->wgMainContent};
        QList<QRect> before;
        for (const QWidget* widget : steady)
            before << inTheWindow(widget);

        // The widest text that the version reply's model field holds.
        const QString model(int(sizeof(AIVER_S::modelText)) - 1, QLatin1Char('W'));
        const std::time_t evening = 1765569538; // 2025-12-12 19:58:58 UTC
        if (kind == 0)
            view->updateConntStatusDisp(std::nullopt, true, model);
        else if (kind == 1)
            view->updateConntStatusDisp(evening, false, QString());
        else if (kind == 2 || kind == 5)
            view->updateLinkLostDisp(port, evening, kind == 5);
        else
            view->updateConntStatusDisp(evening, false, QString(),
                                        kind == 3 ? CAisConfigurationView::CONNT_WIFI_HELD
                                                  : CAisConfigurationView::CONNT_WIFI_LEAVE_UNANSWERED);
        QApplication::processEvents();
        auto* line = qobject_cast<WgFitLabel*>(m_ui->lblConntStatus);
        QVERIFY(line);
        for (int at = 0; at < steady.size(); ++at)
            QCOMPARE(inTheWindow(steady[at]), before[at]);

        // The lines it draws lie inside it; what is cut is whole in its tip.
        const QStringList lines = line->shownLines();
        QVERIFY(!lines.isEmpty());
        const QFontMetrics metrics = line->fontMetrics();
        QVERIFY2(metrics.height() + (lines.size() - 1) * metrics.lineSpacing() <= line->contentsRect().height(),
                 qPrintable(lines.join(QLatin1Char('|'))));
        for (const QString& shown : lines)
            QVERIFY2(metrics.horizontalAdvance(shown) <= line->contentsRect().width(), qPrintable(shown));
        if (whole)
            QVERIFY2(!line->isCut(), qPrintable(lines.join(QLatin1Char('|'))));
        const QString tip = tipAt(line, line->rect().center());
        if (line->isCut())
            QCOMPARE(tip, Qt::convertFromPlainText(line->text(), Qt::WhiteSpaceNormal));
        else
            QCOMPARE(tip, QString());
        view->updateCommConntDisp();
    }

    void longValuesKeepToTheirCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("wifi");
        QTest::addColumn<QStringList>("cut"); // the values too long for their cells
        const int ap = WIFI_ACCESS_POINT;
        QTest::newRow("Home") << int(AisConfiguration::PAGE_HOME) << ap
                              << QStringList{"lblHomeShipName", "lblHomeVesselType", "lblHomeProductFVValue"};
        QTest::newRow("Configuration") << int(AisConfiguration::PAGE_CONFIGURATION) << ap << QStringList();
        QTest::newRow("Diagnostics") << int(AisConfiguration::PAGE_DIAGNOSTICS) << ap << QStringList();
        QTest::newRow("Wi-Fi, access point") << int(AisConfiguration::PAGE_WIFI) << ap
                                             << QStringList{"lblWiFiStatusSSIDValue", "lblWiFiStatusVersionValue"};
        QTest::newRow("Wi-Fi, client's scan list") << int(AisConfiguration::PAGE_WIFI) << int(WIFI_CLIENT)
                                                   << QStringList{"lblWiFiStatusVersionValue"};
    }

    // The longest values a device and the networks around it can give: each is cut short in its
    // own cell and shows whole in its tip, and nothing beside it is cut or pushed: the Home
    // tiles keep their even widths and the vessel table its whole titles, a scan row gives the
    // name the list's width.
    void longValuesKeepToTheirCells()
    {
        QFETCH(int, page);
        QFETCH(int, wifi);
        QFETCH(QStringList, cut);
        useModel(MACHINE_Q_375, SIM_LONG_VALUES);
        if (QTest::currentTestFailed())
            return;
        openPage(page, WIFI_SHOWN(wifi));
        if (QTest::currentTestFailed())
            return;
        Ui::AisConfiguration* ui = m_rig.ui();
        QWidget* shown = page == AisConfiguration::PAGE_HOME ? ui->wgMainContent : ui->tbwgMain->currentWidget();
        QVERIFY(shown->isVisible());

        // A value cut short in its cell is no fault of the page; anything else cut is.
        std::vector<QByteArray> names;
        const QList<WgFitLabel*> values = shown->findChildren<WgFitLabel*>();
        names.reserve(size_t(values.size()));
        std::vector<PageLayout::SException> exceptions = LayoutExceptions;
        for (const WgFitLabel* value : values) {
            names.push_back(value->objectName().toLatin1());
            exceptions.push_back({names.back().constData(), PageLayout::CHECK_TEXT, "cut short, whole in its tip"});
        }
        QStringList faults = PageLayout::cutOrOutside(*shown, exceptions);
        faults << PageLayout::shortRows(*shown);
        QStringList cutNow;
        for (WgFitLabel* value : values) {
            if (!value->isVisible() || !value->isCut())
                continue;
            cutNow << value->objectName();
            const QString tip = tipAt(value, value->rect().center());
            if (tip != Qt::convertFromPlainText(value->text(), Qt::WhiteSpaceNormal))
                faults << QStringLiteral("%1: \"%2\" shows in its tip as \"%3\"")
                              .arg(nameOf(value), value->text(), tip);
        }
        for (const QString& name : cut) {
            if (!cutNow.contains(name))
                faults << name + QStringLiteral(" is not cut: the value is not the long one");
        }
        if (page == AisConfiguration::PAGE_HOME) {
            if (ui->wgHomeConfiguration->width() != ui->wgHomeDiagnostics->width())
                faults << QStringLiteral("the Home tiles are %1 and %2 wide")
                              .arg(ui->wgHomeConfiguration->width())
                              .arg(ui->wgHomeDiagnostics->width());
            const QTableView* table = ui->tbvwHomeOtherVessels;
            const QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
                if (!header->isSectionHidden(column)
                    && header->fontMetrics().horizontalAdvance(title) >= header->sectionSize(column))
                    faults << QStringLiteral("the Home vessel table's title \"%1\" is cut").arg(title);
            }
        }
        if (wifi == WIFI_CLIENT)
            faults << scanRowFaults(*ui->tbvwWiFiCfgClient);
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each above").arg(faults.size())));
    }

    void fittedSizes_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("fitted");
        constexpr int bar = 15;
        QTest::newRow("room to spare") << QSize(1600, 1000) << QSize(1000, 720);
        QTest::newRow("just the designed size") << QSize(1000, 720) << QSize(1000, 720);
        QTest::newRow("too low: the width takes the bar") << QSize(1600, 640) << QSize(1000 + bar, 640);
        QTest::newRow("too narrow: the height takes the bar") << QSize(900, 1000) << QSize(900, 720 + bar);
        QTest::newRow("too low, and the bar makes it too narrow") << QSize(1010, 700) << QSize(1010, 700);
        QTest::newRow("too small both ways") << QSize(683, 364) << QSize(683, 364);
        QTest::newRow("no screen") << QSize() << QSize(1000, 720);
    }

    // The window's size on a screen's free area, its pages scrolling where it is too small.
    void fittedSizes()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, fitted);
        QCOMPARE(WindowFit::fittedSize(AisConfiguration::DesignedSize, available, 15), fitted);
    }

    void placedSizes_data()
    {
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft"); // of a 480 x 364 dialog
        const QRect laptop(0, 0, 683, 364);
        QTest::newRow("centred over the window") << laptop << laptop << QPoint(102, 0);
        QTest::newRow("over a window dragged past the bottom right")
            << QRect(400, 200, 683, 364) << laptop << QPoint(203, 0);
        QTest::newRow("over a window dragged past the top left")
            << QRect(-300, -100, 683, 364) << QRect(10, 20, 683, 364) << QPoint(10, 20);
        QTest::newRow("no screen") << QRect(0, 0, 1000, 720) << QRect() << QPoint(260, 178);
    }

    // A dialog opens over its window and inside the screen's free area.
    void placedSizes()
    {
        QFETCH(QRect, over);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(WindowFit::placed(QSize(480, 364), over, available), QRect(topLeft, QSize(480, 364)));
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QSize>("pixels"); // the screen's
        QTest::addColumn<int>("taskBar");  // its height in pixels
        const QSize laptop(1366, 768);
        const QSize desktop(1600, 1000);
        QTest::newRow("UNIT-K-42 on a 1366 x 768 laptop") << int(MACHINE_UNIT_K_42) << laptop << 40;
        QTest::newRow("Q-375 on a 1366 x 768 laptop") << int(MACHINE_Q_375) << laptop << 40;
        QTest::newRow("Q-375 on a 1600 x 1000 screen") << int(MACHINE_Q_375) << desktop << 40;
    }

    // The window opens inside the screen's free area, at its designed size where the area holds
    // it, and every control of every page can be scrolled to and seen whole, as far as the
    // window shows it; at any scale the user sets.
    void windowFitsTheScreen()
    {
        QFETCH(int, model);
        QFETCH(QSize, pixels);
        QFETCH(int, taskBar);
        useModel(model);
        if (QTest::currentTestFailed())
            return;
        AisConfiguration& window = m_rig.window();
        const qreal scale = window.devicePixelRatioF();
        const QRect available(QPoint(), QSizeF(pixels.width() / scale, (pixels.height() - taskBar) / scale).toSize());
        window.fitToScreen(available);
        QApplication::processEvents();
        QStringList faults;
        // Where the window stands, and its size: the program's window has no frame of the
        // system's.
        if (!available.contains(QRect(window.pos(), window.size())))
            faults << QStringLiteral("the window is not inside the screen's free area");
        const QSize designed = AisConfiguration::DesignedSize;
        if (available.width() >= designed.width() && available.height() >= designed.height()
            && window.size() != designed)
            faults << QStringLiteral("the screen holds the window, which is not at its designed size");

        QScrollArea& area = *window.view()->pageArea();
        const bool hasWiFi = model == MACHINE_Q_375;
        // Every page, the Wi-Fi page in both its modes.
        std::vector<std::pair<int, WIFI_SHOWN>> pages;
        for (int page = 0; page < AisConfiguration::PAGE_WIFI; ++page)
            pages.emplace_back(page, WIFI_ACCESS_POINT);
        if (hasWiFi) {
            pages.emplace_back(AisConfiguration::PAGE_WIFI, WIFI_ACCESS_POINT);
            pages.emplace_back(AisConfiguration::PAGE_WIFI, WIFI_CLIENT);
        }
        for (const auto& [page, wifi] : pages) {
            openPage(page, wifi);
            for (QWidget* control : controlsOf(window)) {
                const QString fault = unreachable(control, area);
                if (!fault.isEmpty())
                    faults << QStringLiteral("%1: %2").arg(QLatin1String(PageNames[page]), fault);
            }
        }
        // The About dialog opens inside the area too, every control of it whole.
        window.form()->btnThemeFunAbout->click();
        auto* about = window.findChild<CAboutForm*>();
        QVERIFY(about);
        QTRY_VERIFY(about->isVisible());
        if (!available.contains(about->frameGeometry()))
            faults << QStringLiteral("About: %1,%2 %3 x %4 is not inside the screen's free area")
                          .arg(about->x())
                          .arg(about->y())
                          .arg(about->width())
                          .arg(about->height());
        for (QWidget* control : controlsOf(*about)) {
            const QString fault = unreachable(control, area);
            if (!fault.isEmpty())
                faults << QStringLiteral("About: %1").arg(fault);
        }
        about->close();
        window.fitToScreen(QRect());
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each above").arg(faults.size())));
        QCOMPARE(window.size(), designed);
    }

    // The Home sky view keeps its size whatever the page shows around it: the Wi-Fi tile, and
    // the links held back until the device is read.
    void homeSkyKeepsItsSize()
    {
        showPage(AisConfiguration::PAGE_HOME);
        const QWidget* sky = m_ui->gpvwHomeSatelliteMap;
        const QSize size = sky->size();
        QCOMPARE(size.width(), size.height());
        const QList<QWidget*> links = {m_ui->lblHomeConfigurationMore, m_ui->lblHomeDiagnosticsMore,
                                       m_ui->lblHomeGPSStatusMore, m_ui->lblHomeOtherVesselsMore};
        for (bool wifiTile : {false, true}) {
            for (bool linksShown : {false, true}) {
                m_ui->wgHomeWiFi->setVisible(wifiTile);
                for (QWidget* link : links)
                    link->setVisible(linksShown);
                QApplication::processEvents();
                QCOMPARE(sky->size(), size);
            }
        }
    }

    // The vessel type selector keeps the form's fixed size, narrower than its longest entries:
    // its open list shows every entry whole, and its tip the chosen entry's whole text.
    void vesselTypeListShowsWhole()
    {
        showPage(1);
        QComboBox* box = m_ui->cbbxCfgVesselType;
        QVERIFY(box->isVisible());
        QCOMPARE(box->size(), QSize(250, 30));
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // An entry's text stands inside its row's focus frame margins.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        QStringList cut;
        for (int row = 0; row < box->count(); ++row) {
            const int needed = list->fontMetrics().horizontalAdvance(box->itemText(row));
            if (needed > room)
                cut << QStringLiteral("\"%1\" needs %2, has %3").arg(box->itemText(row)).arg(needed).arg(room);
        }
        const bool scrollsSideways = list->horizontalScrollBar()->isVisible();
        box->hidePopup();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY(!scrollsSideways);

        const int chosen = box->currentIndex();
        for (int row : {box->count() - 1, 3, 0}) {
            box->setCurrentIndex(row);
            QCOMPARE(box->toolTip(), box->itemText(row));
        }
        box->setCurrentIndex(chosen);
    }

    // The ship dimension drawing is a centred, unscaled background: the label shows all of it only
    // when the image is no larger than the label.
    void dimensionDrawingShowsWhole()
    {
        showPage(1);
        const QLabel* label = m_ui->imgCfgVslDim;
        QVERIFY(label->isVisible());
        QCOMPARE(label->size(), QSize(270, 150));
        const QRegularExpressionMatch url =
            QRegularExpression(QStringLiteral("image:\\s*url\\(([^)]+)\\)")).match(label->styleSheet());
        QVERIFY2(url.hasMatch(), qPrintable(label->styleSheet()));
        const QPixmap drawing(url.captured(1));
        QVERIFY2(!drawing.isNull(), qPrintable(url.captured(1)));
        QVERIFY2(label->contentsRect().width() >= drawing.width() && label->contentsRect().height() >= drawing.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(drawing.width()).arg(drawing.height())));
    }
};

QTEST_MAIN(TestMainWindowFit)
#include "tst_mainwindowfit.moc"
