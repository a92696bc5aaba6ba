#include "device/CCommSpacesManage.h"
#include "device/DeviceVersion.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"
#include "widgets/WgHistogram.h"
#include "widgets/WgSelectorSwitch.h"

#include "PageLayout.h"
#include "StandInPortLister.h"
#include "StartUpFont.h"
#include "WiFiRestTicker.h"
#include "WindowDeviceFeed.h"
#include "WindowSimRig.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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

const char* const PageNames[AisConfiguration::PageCount] = {
    "Home", "Configuration", "GPS Status", "Diagnostics", "Other Vessels", "Serial Data", "Wi-Fi",
};

enum WIFI_SHOWN : int
{
    WIFI_ACCESS_POINT,
    WIFI_MODE_CHANGING, // the waiting panel of a mode change under way
    WIFI_CLIENT,
};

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

    // The window connected to the model, its configuration read and, with a Wi-Fi module, the
    // module's first query at rest.
    void useModel(int model)
    {
        if (m_rigModel == model)
            return;
        stopRig();
        QVERIFY(m_rig.connectSim(model));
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
        QVERIFY(!ui->wgWiFiCfgWaiting->isHidden());
        if (shown != WIFI_MODE_CHANGING)
            QVERIFY(m_ticks.tickUntilRest());
        m_boxes->reset();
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
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("wifi");
        const std::pair<int, const char*> models[] = {{MACHINE_UNIT_K_42, "UNIT-K-42"}, {MACHINE_Q_375, "Q-375"}};
        for (const auto& [model, name] : models) {
            for (int page = 0; page < AisConfiguration::PAGE_WIFI; ++page)
                QTest::addRow("%s, %s", name, PageNames[page]) << model << page << int(WIFI_ACCESS_POINT);
        }
        // Only the Q-375 has a Wi-Fi module.
        const int wifi = AisConfiguration::PAGE_WIFI;
        QTest::newRow("Q-375, Wi-Fi, access point") << int(MACHINE_Q_375) << wifi << int(WIFI_ACCESS_POINT);
        QTest::newRow("Q-375, Wi-Fi, mode change") << int(MACHINE_Q_375) << wifi << int(WIFI_MODE_CHANGING);
        QTest::newRow("Q-375, Wi-Fi, client") << int(MACHINE_Q_375) << wifi << int(WIFI_CLIENT);
    }

    // Every page of each model as the device fills it, its advanced settings shown: every text
    // and every selector's entry shows whole, every control keeps inside its panel, the fields
    // of a form line up, and tables fill their width.
    void pagesLaidOut()
    {
        QFETCH(int, model);
        QFETCH(int, page);
        QFETCH(int, wifi);
        useModel(model);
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
        faults << PageLayout::unevenForms(*shown) << PageLayout::shortRows(*shown)
               << PageLayout::clippedFrames(*shown, window.grab().toImage());
        if (page == AisConfiguration::PAGE_HOME)
            faults << unevenHomeLinks(*ui);
        if (page == AisConfiguration::PAGE_WIFI && wifi != WIFI_MODE_CHANGING)
            faults << emptyStatusLine(*ui) << unevenWiFiColumns(window);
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
    // side. Each satellite reads whole: above the compass, the widest number inside its disc.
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
        map->updateSatelliteSymbol(0, 10, 90, 0, 40, true);
        QCOMPARE(shownNumbers(*map).size(), 1);
        const int widest = widestTwoDigits(shownNumbers(*map).first()->font());
        const QPoint sky[] = {{0, 0}, {90, 0}, {180, 0}, {270, 0}, {0, 90}}; // azimuth, elevation
        for (int slot = 0; slot < int(std::size(sky)); ++slot)
            map->updateSatelliteSymbol(slot, widest, sky[slot].y(), sky[slot].x(), 40, true);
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

    void connectLineShowsWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("an unknown model of the longest text") << 0;
        QTest::newRow("the device silent") << 1;
        QTest::newRow("the link lost") << 2;
        QTest::newRow("a Wi-Fi job holding the device") << 3;
        QTest::newRow("the device silent after its leaves went unanswered") << 4;
    }

    // The line beside Connect shows whole inside the window, whatever it says: every line of it.
    void connectLineShowsWhole()
    {
        QFETCH(int, kind);
        CAisConfigurationView* view = m_window->view();
        // The widest text that the version reply's model field holds.
        const QString model(int(sizeof(AIVER_S::modelText)) - 1, QLatin1Char('W'));
        const std::time_t evening = 1765569538; // 2025-12-12 19:58:58 UTC
        if (kind == 0)
            view->updateConntStatusDisp(std::nullopt, true, model);
        else if (kind == 1)
            view->updateConntStatusDisp(evening, false, QString());
        else if (kind == 2)
            view->updateLinkLostDisp(QStringLiteral("ttyUSB10"), evening);
        else
            view->updateConntStatusDisp(evening, false, QString(),
                                        kind == 3 ? CAisConfigurationView::CONNT_WIFI_HELD
                                                  : CAisConfigurationView::CONNT_WIFI_MAY_BE_HELD);
        const QLabel* line = m_ui->lblConntStatus;
        // Where the text needs more room than the label has, both sizes; empty when it fits.
        const auto cut = [line] {
            const QRect needed = line->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, line->text());
            const QRect room = line->contentsRect();
            return needed.width() <= room.width() && needed.height() <= room.height()
                       ? QString()
                       : QStringLiteral("%1 x %2 > %3 x %4")
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(room.width())
                             .arg(room.height());
        };
        // The layout gives the label its room as its events come.
        QTRY_COMPARE_WITH_TIMEOUT(cut(), QString(), 2000);
        QVERIFY(m_window->rect().contains(QRect(line->mapTo(m_window.get(), QPoint()), line->size())));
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
