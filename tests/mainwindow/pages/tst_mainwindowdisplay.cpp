#include "device/CCommSpacesManage.h"
#include "mainwindow/AisConfiguration.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/ResourceCollections.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"

#include "StandInPortLister.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QMessageBox>
#include <QResizeEvent>
#include <QtTest>
#include <cmath>
#include <memory>

// The Home summary, the model's layout, the connect bar and the page buttons of the window as
// the program builds it.
class TestMainWindowDisplay : public QObject
{
    Q_OBJECT

private:
    // Owned here and reset in cleanup, so each test starts from the window as constructed.
    std::unique_ptr<AisConfiguration> m_window;
    // Borrowed from m_window and not owned; it is valid only while m_window lives and is set again
    // in each init.
    Ui::AisConfiguration* m_ui = nullptr;

    // A reference into the window's comm spaces, valid only while m_window lives.
    CDeviceComm& device() { return m_window->commSpaces()->getDeviceComm(); }

    void setReady()
    {
        // The state and the Wi-Fi flag are set before enableConfigDisp, so the display is enabled
        // for a shown configuration without a Wi-Fi module.
        device().getSentenceHandle().setDevDetectState(DEV_STATE_CONFIG_SHOWN);
        device().getSentenceHandle().getShownConfig().wifiModule = false;
        m_window->enableConfigDisp();
    }

private slots:
    // Runs once, before any window is built, so the form's resources are found.
    void initTestCase() { Resources::registerCollections(); }

    void init()
    {
        m_window = std::make_unique<AisConfiguration>(nullptr, std::make_shared<CStandInPortLister>());
        m_ui = m_window->form();
    }

    void cleanup() { m_window.reset(); }

    void homeSortFollowsVesselPage()
    {
        // The vessel page's table is sorted on column 3, descending; after updateHomePageDisp the
        // Home table must show the same section and order.
        m_ui->tbvwOtherVessels->sortByColumn(3, Qt::DescendingOrder);
        m_window->view()->updateHomePageDisp();
        QHeaderView* header = m_ui->tbvwHomeOtherVessels->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // Model 2 has one NMEA port pair, no status lamps and no power check.
    void machineLayout()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        CAisConfigurationView* view = m_window->view();
        // Widgets that exist only for the K 42 model: the second port pair, the status lamps and
        // the power check.
        const QList<QWidget*> modelOneOnly{m_ui->lblCfgNmea2Input,  m_ui->lblCfgNmea2Output, m_ui->cbbxCfgNmea2Input,
                                           m_ui->cbbxCfgNmea2Output, m_ui->wgDiagStatus,      m_ui->lblDiagCheckExtPwr,
                                           m_ui->imgDiagCheckExtPwr};
        // For Q 375 the single pair is labelled NMEA 1 for input and NMEA 2 for output, and every
        // model-one-only widget is hidden.
        view->updateMachineDisp(MACHINE_Q_375);
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), QStringLiteral("NMEA 1"));
        QCOMPARE(m_ui->lblCfgNmea1Output->text(), QStringLiteral("NMEA 2"));
        for (QWidget* widget : modelOneOnly)
            QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
        view->updateMachineDisp(MACHINE_UNIT_K_42);
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), QStringLiteral("NMEA 1 Input"));
        QCOMPARE(m_ui->lblCfgNmea1Output->text(), QStringLiteral("NMEA 1 Output"));
        QCOMPARE(m_ui->lblCfgNmea2Input->text(), QStringLiteral("NMEA 2 Input"));
        QCOMPARE(m_ui->lblCfgNmea2Output->text(), QStringLiteral("NMEA 2 Output"));
        for (QWidget* widget : modelOneOnly)
            QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
        // Going from Q 375 to MACHINE_UNKNOWN keeps the Q 375 labels but shows the status lamps
        // again.
        view->updateMachineDisp(MACHINE_Q_375);
        view->updateMachineDisp(MACHINE_UNKNOWN);
        QCOMPARE(m_ui->lblCfgNmea1Input->text(), QStringLiteral("NMEA 1"));
        QVERIFY(!m_ui->wgDiagStatus->isHidden());
    }

    void connectBarTexts()
    {
        // A fresh window reads Connect; checking the button and updating gives Disconnect with the
        // detection message, and unchecking brings both texts back.
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Connect"));
        m_ui->btnCommConnt->setChecked(true);
        m_window->view()->updateCommConntDisp();
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Disconnect"));
        QCOMPARE(m_ui->lblConntStatus->text(), QStringLiteral("Determining the AIS Device Type..."));
        m_ui->btnCommConnt->setChecked(false);
        m_window->view()->updateCommConntDisp();
        QCOMPARE(m_ui->btnCommConnt->text(), QStringLiteral("Connect"));
        QCOMPARE(m_ui->lblConntStatus->text(), QStringLiteral("Click to connect the device!"));
    }

    // Kinds 0 and 3 open a box; 4 and -1 open none.
    void msgBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("information") << 0 << true;
        QTest::newRow("critical") << 3 << true;
        QTest::newRow("kind 4") << 4 << false;
        QTest::newRow("kind -1") << -1 << false;
    }

    // The box is open, modal to the window alone, when the call returns; the button pressed is
    // passed on when it is pressed.
    void msgBox()
    {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        // Starts at -1, which no button has, so the check below proves the callback ran with
        // NoButton when no box opened.
        int answered = -1;
        // MSG_BOX_S(kind) converts the int to the kind, so values out of range also reach
        // showMsgBox.
        CAisConfigurationView::showMsgBox(m_window.get(), MSG_BOX_S(kind), QStringLiteral("Title"),
                                          QStringLiteral("Text"), QMessageBox::Ok, 0,
                                          [&answered](int button) { answered = button; });
        // Read straight after the call returns: the box is already open and the call has not
        // blocked waiting for an answer.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QCOMPARE(box != nullptr, shown);
        if (!box) {
            QCOMPARE(answered, int(QMessageBox::NoButton));
            return;
        }
        QCOMPARE(box->text(), QStringLiteral("Text"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->window()->parentWidget(), m_window.get());
        // Nothing is passed on before a button is pressed.
        QCOMPARE(answered, -1);
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(answered, int(QMessageBox::Ok));
    }

    // A menu button and the Home button of a page reach the same page.
    void pageButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        // Page numbers are both the tab index and the menu group id: 1 Configuration, 3
        // Diagnostics, 5 Serial Data.
        QTest::newRow("menu Configuration") << "btnMMConfiguration" << 1;
        QTest::newRow("Home Configuration") << "btnHomeConfiguration" << 1;
        QTest::newRow("Home Diagnostics") << "btnHomeDiagnostics" << 3;
        QTest::newRow("menu Serial Data") << "btnMMSerialData" << 5;
    }

    void pageButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        m_window->show();
        setReady();
        auto* clicked = m_window->findChild<QAbstractButton*>(button);
        QVERIFY(clicked);
        clicked->setVisible(true);
        // A real mouse click, so the button's own press and release handling runs.
        QTest::mouseClick(clicked, Qt::LeftButton);
        // The tab shown and the checked menu id must both equal the row's page.
        QCOMPARE(m_ui->tbwgMain->currentIndex(), page);
        QCOMPARE(m_window->mainMenuGroup()->checkedId(), page);
    }

    void skyViewResize_data()
    {
        QTest::addColumn<QSize>("room"); // inside the view's frame
        // Rows: 100x300 gives a smaller side of 100, which is not laid out; 101 is laid out;
        // 450x200 takes the height, 200; 240x400 takes the width, 240.
        QTest::addColumn<int>("side");   // the scene's room, margins included; 0 kept as it was
        QTest::newRow("100 px kept") << QSize(100, 300) << 0;
        QTest::newRow("101 px laid out") << QSize(300, 101) << 101;
        QTest::newRow("wide: the height") << QSize(450, 200) << 200;
        QTest::newRow("tall: the width") << QSize(240, 400) << 240;
    }

    // The sky view takes the smaller side of its view's room; the resize goes on to the view,
    // which lays out its room for it.
    void skyViewResize()
    {
        QFETCH(QSize, room);
        QFETCH(int, side);
        auto* sky = m_ui->gpvwHomeSatelliteMap;
        // The page gives the view a fixed size; the filter lays out whatever room it is given.
        const QSize fixed = sky->minimumSize();
        // Limits are lifted so the view can be resized to any row's room.
        sky->setMinimumSize(0, 0);
        sky->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ModSatelliteMap* map = m_window->view()->homeSatelliteMap();
        // A known starting layout whose scene rect x is the margin used below.
        map->initSizeInfo(400);
        const QRectF before = map->sceneRect();
        sky->setAttribute(Qt::WA_DontShowOnScreen);
        // Twice the frame width is added so the room inside the frame equals the row's size.
        const int frame = 2 * sky->frameWidth();
        sky->resize(room + QSize(frame, frame));
        // Built by hand and passed straight to eventFilter, with 400x400 as the old size.
        QResizeEvent resize(sky->size(), QSize(400, 400));
        // The filter returns false, so the view still receives the resize.
        QVERIFY(!m_window->eventFilter(sky, &resize));
        const int margin = int(before.x());
        // For the wide row, with side 200 and margin m, the scene rect becomes (m, m, 200 - 2m,
        // 200 - 2m).
        QCOMPARE(map->sceneRect(), side == 0 ? before : QRectF(margin, margin, side - 2 * margin, side - 2 * margin));
        // Other event types, and resizes of other objects, also pass through with false.
        QEvent other(QEvent::Show);
        QVERIFY(!m_window->eventFilter(sky, &other));
        QVERIFY(!m_window->eventFilter(m_ui->lblHomeMmsi, &resize));
        // Puts back the fixed size the page gave the view.
        sky->setFixedSize(fixed);
    }

    // Home's small sky view with 24 satellites, several close together, and a few on the compass
    // letters: every disc, and so the number in it, covers no other and no letter; each stands
    // where its satellite is, or beside it, never across the sky; one with no room is counted.
    void homeSkyDiscsApart_data()
    {
        QTest::addColumn<bool>("crowded");
        QTest::newRow("24 of four systems") << true;
        QTest::newRow("four on the letters") << false;
    }

    void homeSkyDiscsApart()
    {
        QFETCH(bool, crowded);
        setReady();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Home is shown so that the map has its small size, at most 140 wide.
        m_window->updateCurPageDisp(AisConfiguration::PAGE_HOME);
        ModSatelliteMap* map = m_window->view()->homeSatelliteMap();
        QVERIFY(map->sceneRect().width() <= 140);
        struct SPlaced
        {
            const char* name;
            int elevation;
            int azimuth;
            bool inUse;
        };
        // Four systems' 24, a cluster overhead and pairs a few degrees apart.
        const SPlaced sky[] = {
            {"G02", 62, 291, true},  {"G05", 45, 62, true},   {"G07", 12, 320, false}, {"G09", 38, 147, true},
            {"G13", 71, 205, true},  {"G15", 24, 88, true},   {"G20", 55, 12, true},   {"G29", 33, 178, true},
            {"R65", 50, 20, true},   {"R72", 30, 110, true},  {"R73", 64, 150, true},  {"R81", 41, 330, true},
            {"R88", 72, 315, true},  {"E01", 40, 190, true},  {"E04", 58, 35, true},   {"E13", 55, 120, true},
            {"E26", 69, 275, true},  {"C06", 75, 45, true},   {"C12", 48, 300, true},  {"C14", 15, 165, true},
            {"C19", 50, 250, true},  {"C22", 63, 95, true},   {"C34", 33, 200, false}, {"C11", 36, 5, false},
        };
        // Elevations near 0 at azimuths 0, 90, 180 and 270.
        const SPlaced onLetters[] = {
            {"G02", 0, 0, true}, {"R65", 2, 90, false}, {"E04", 1, 180, true}, {"C06", 0, 270, true},
        };
        const QVector<SPlaced> placedSky = crowded ? QVector<SPlaced>(std::begin(sky), std::end(sky))
                                                   : QVector<SPlaced>(std::begin(onLetters), std::end(onLetters));
        // Old symbols are cleared; slots are then given in table order from 0.
        map->clearSatelliteIdItems();
        int slot = 0;
        for (const SPlaced& satellite : placedSky)
            map->updateSatelliteSymbol(slot++, QString::fromLatin1(satellite.name), satellite.elevation,
                                       satellite.azimuth, 40, satellite.inUse);
        map->separateSatelliteSymbols(0);
        QList<QRectF> discs;
        QList<QRectF> letters;
        // Visible top-level ellipses are the discs, and visible rectangles are the compass
        // letters, of which exactly four must exist.
        for (QGraphicsItem* item : map->items()) {
            auto* disc = qgraphicsitem_cast<QGraphicsEllipseItem*>(item);
            if (disc && !disc->parentItem() && disc->isVisible())
                discs << disc->mapRectToScene(disc->rect());
            auto* square = qgraphicsitem_cast<QGraphicsRectItem*>(item);
            if (square && square->isVisible())
                letters << square->mapRectToScene(square->rect());
        }
        // What has no room to be read is counted, not drawn under another.
        QCOMPARE(discs.size() + map->notShownCount(), placedSky.size());
        QCOMPARE(letters.size(), 4);
        QStringList covering;
        // Each disc must lie inside the scene, clear of every letter, and clear of every later
        // disc, so each pair is checked once.
        for (int a = 0; a < discs.size(); ++a) {
            QVERIFY(map->sceneRect().contains(discs[a]));
            for (const QRectF& letter : letters) {
                if (discs[a].intersects(letter))
                    covering << QStringLiteral("%1 and a letter").arg(a);
            }
            for (int b = a + 1; b < discs.size(); ++b) {
                if (discs[a].intersects(discs[b]))
                    covering << QStringLiteral("%1 and %2").arg(a).arg(b);
            }
        }
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(", ")));
        // Beside its place, never across the sky: less than the sky's radius from it.
        QStringList far;
        // Each satellite's label is found by its text and measured from the point its azimuth and
        // elevation map to. With a scene 140 wide, it must lie within 70.
        for (const SPlaced& satellite : placedSky) {
            int x = 0;
            int y = 0;
            map->convertSatellitePositionToScreenXY(satellite.azimuth, satellite.elevation, &x, &y);
            for (QGraphicsItem* item : map->items()) {
                auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(item);
                if (!label || label->toPlainText() != QLatin1String(satellite.name))
                    continue;
                const QPointF off = label->sceneBoundingRect().center() - QPointF(x, y);
                if (std::hypot(off.x(), off.y()) >= map->sceneRect().width() / 2)
                    far << QString::fromLatin1(satellite.name);
            }
        }
        QVERIFY2(far.isEmpty(), qPrintable(far.join(", ")));
        // Set AIS_LOOK_GRAB_DIR to keep the view for a look by eye.
        const QString dir = qEnvironmentVariable("AIS_LOOK_GRAB_DIR");
        if (!dir.isEmpty())
            m_ui->gpvwHomeSatelliteMap->grab().scaled(480, 480, Qt::KeepAspectRatio)
                .save(QStringLiteral("%1/home-sky-%2.png").arg(dir).arg(placedSky.size()));
    }
};

QTEST_MAIN(TestMainWindowDisplay)
#include "tst_mainwindowdisplay.moc"
