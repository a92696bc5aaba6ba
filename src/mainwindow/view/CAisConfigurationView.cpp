#include "mainwindow/view/CAisConfigurationView.h"

#include "comm/CommProfile.h"
#include "mainwindow/CSixBitValidator.h"
#include "resources/LibraryImage.h"
#include "style/QtObjPalette.h"
#include "support/Singleton.h"
#include "ui_AisConfiguration.h"
#include "widgets/ModSatelliteMap.h"
#include "widgets/WgSelectorSwitch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The Home sky view's side: what the GPS Status tile holds under its title and above its link
// while the Wi-Fi tile shares the page.
constexpr int HomeSkySide = 160;

void setTextRule(QLineEdit* field, int maxLength, const char* pattern)
{
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    field->setValidator(
        new QRegExpValidator(QRegExp(QString::fromLatin1(pattern), Qt::CaseSensitive, QRegExp::RegExp), field));
}

void setSingleRowSelection(QTableView* table, bool sorting)
{
    table->setSortingEnabled(sorting);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// A hidden widget that keeps its room in its layout, or gives it up.
void keepRoomWhenHidden(QWidget* widget, bool keep)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget->setSizePolicy(policy);
}

// A text that fits its cell, whatever its length: the cell takes what its row has to spare, and
// the title beside it keeps its own width.
void giveSpareRoom(QWidget* text)
{
    QLayout* layout = text->parentWidget()->layout();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &column, &rowSpan, &columnSpan);
        grid->setColumnStretch(column, 1);
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        box->setStretchFactor(text, 1);
    }
}

// The layout's spacers give up their room to what stands beside them.
void collapseSpacers(QLayout* layout)
{
    for (int at = 0; at < layout->count(); ++at) {
        if (QSpacerItem* spacer = layout->itemAt(at)->spacerItem())
            spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    layout->invalidate();
}

void setVesselTableHeader(QTableView* table)
{
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setHighlightSections(false);
}

} // namespace

CAisConfigurationView::CAisConfigurationView(Ui::AisConfiguration* ui, CSensorConfig* config, const CWiFiConfig& wifi,
                                             const CPortLister& portLister)
    : m_snrHistogram(nullptr)
    , m_serialPortComboBox(nullptr)
    , m_ui(ui)
    , m_sensorConfig(config)
    , m_wifi(wifi)
    , m_portLister(portLister)
{
    buildMsgTextResource();
    initUiObjDisp();
    updateUiObjPalette();
    updateUiObjText();
    refreshSerialPortDisp(true);
    updateAisAdvConfigDisp(false, MACHINE_UNKNOWN);
    updateWiFiAdvConfigDisp(false);
    // Nothing on the form is the user's before they type.
    m_wifiShown = getWiFiFormInput();
}

CAisConfigurationView::~CAisConfigurationView()
{
    delete m_satelliteMap;
    m_satelliteMap = nullptr;
    delete m_wifiEnableSwitch;
    m_wifiEnableSwitch = nullptr;
}

ModSatelliteMap* CAisConfigurationView::createSatelliteMap(QWidget* parent, int margin, std::string imagePath)
{
    return new ModSatelliteMap(parent, margin, std::move(imagePath));
}

void CAisConfigurationView::initUiObjDisp()
{
    // The labels show what the device, its module and the networks around say, and no label
    // of ours is markup: all show their text as it stands.
    for (QLabel* label : m_ui->centralWidget->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    initBorderDisp();
    initPageArea();
    initConnectionBar();
    initHomeDisp();
    initConfigurationDisp();
    initGpsStatusDisp();
    initOtherVesselsDisp();

    m_ui->lblDiagVSWR->setVisible(false);
    m_ui->lblDiagVSWRValue->setVisible(false);
    m_ui->lblDiagCheckAisAnte->setVisible(false);
    m_ui->imgDiagCheckAisAnte->setVisible(false);

    m_ui->wgMsgRecord->setVisible(false);
    m_ui->edtSendCommand->setMaxLength(256);
    m_ui->txbwSerialRx->setReadOnly(true);
    m_ui->txbwSerialRx->setEnabled(false);

    initWiFiDisp();
    initValueCells();
}

// A value from the device never widens its panel: each cuts itself short in its cell, and the
// Home tiles share the page's width evenly, whatever they show. The Diagnostics page's values
// share their grid evenly with their titles: a stretch there would widen the page's first column.
void CAisConfigurationView::initValueCells()
{
    for (QWidget* value : std::initializer_list<QWidget*>{
             m_ui->lblHomeShipName, m_ui->lblHomeCallSign, m_ui->lblHomeMmsi, m_ui->lblHomeVesselType,
             m_ui->lblHomeProductSNValue, m_ui->lblHomeProductFVValue, m_ui->lblHomeWiFiFirmwareVerValue,
             m_ui->lblWiFiStatusSSIDValue, m_ui->lblWiFiStatusIPAddrValue, m_ui->lblWiFiStatusVersionValue})
        giveSpareRoom(value);
    for (int column = 0; column < m_ui->gridLayout_8->columnCount(); ++column)
        m_ui->gridLayout_8->setColumnStretch(column, 1);
    // The Wi-Fi status rows take their box's width: the spacers that kept them to the left give
    // up their room.
    m_ui->gridLayout_36->setColumnStretch(0, 1);
    collapseSpacers(m_ui->gridLayout_36);
}

// The window controls go to the left edge and the empty block to the right one.
void CAisConfigurationView::initBorderDisp()
{
    QLayout* layout = m_ui->wgFormBorder->layout();
    layout->setContentsMargins(0, 0, 0, 0);
    m_ui->wgFormBorderEmpty->setFixedWidth(158);

    std::vector<QLayoutItem*> items;
    while (QLayoutItem* item = layout->takeAt(0))
        items.push_back(item);
    auto itemOf = [&items](QWidget* widget) -> QLayoutItem* {
        for (QLayoutItem* item : items) {
            if (item->widget() == widget)
                return item;
        }
        return nullptr;
    };
    // The form puts a spacer right after the empty block and another right after the title.
    auto spacerAfter = [&items, &itemOf](QWidget* widget) -> QLayoutItem* {
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            if (items[i] == itemOf(widget))
                return items[i + 1]->spacerItem() ? items[i + 1] : nullptr;
        }
        return nullptr;
    };
    const std::vector<QLayoutItem*> order = {
        itemOf(m_ui->wgWinCtrlClose), itemOf(m_ui->wgWinCtrlMin), itemOf(m_ui->wgThemeFunAbout),
        itemOf(m_ui->wgThemeFunHelp), spacerAfter(m_ui->wgFormBorderEmpty), itemOf(m_ui->btnBorderTitleLogo),
        itemOf(m_ui->lblBorderTitleName), spacerAfter(m_ui->lblBorderTitleName), itemOf(m_ui->wgFormBorderEmpty)};
    for (QLayoutItem* item : order) {
        if (item)
            layout->addItem(item);
    }
    // Whatever the form holds besides goes back after them.
    for (QLayoutItem* item : items) {
        if (std::find(order.begin(), order.end(), item) == order.end())
            layout->addItem(item);
    }
}

void CAisConfigurationView::initPageArea()
{
    m_pageArea = new QScrollArea(m_ui->centralWidget);
    m_pageArea->setObjectName(QStringLiteral("scrMain"));
    m_pageArea->setFrameShape(QFrame::NoFrame);
    m_pageArea->setWidgetResizable(true);
    // The pages' own backgrounds show through, as they did without it.
    m_pageArea->viewport()->setAutoFillBackground(false);
    delete m_ui->centralWidget->layout()->replaceWidget(m_ui->wgMain, m_pageArea);
    m_pageArea->setWidget(m_ui->wgMain);
    m_ui->wgMain->setAutoFillBackground(false);
}

// The line beside Connect takes the rest of the bar's width and the bar's whole height, centred
// on the row of its buttons: two lines of text, which neither move Connect and the port selector
// nor lengthen the bar, whatever the line says.
void CAisConfigurationView::initConnectionBar()
{
    m_ui->cbbxConntSerialPort->setVisible(false);
    m_serialPortComboBox.setFixedSize(450, 25);
    m_ui->loConntSerialPort->addWidget(&m_serialPortComboBox);
    m_serialPortComboBox.setParent(m_ui->wgComm);
    m_ui->btnCommConnt->setCheckable(true);

    QBoxLayout* bar = m_ui->horizontalLayout_26;
    const QMargins margins = bar->contentsMargins();
    m_ui->lblConntStatus->setFixedHeight(m_ui->btnCommConnt->maximumHeight() + 2 * margins.top());
    bar->setContentsMargins(margins.left(), 0, margins.right(), std::max(0, margins.bottom() - margins.top()));
    giveSpareRoom(m_ui->lblConntStatus);
    m_ui->lblConntStatus->setWordWrap(true);
    collapseSpacers(bar);
}

// The Home page's content stands outside the tab widget, which is hidden with its tab bar.
void CAisConfigurationView::initHomeDisp()
{
    auto* homeLayout = new QVBoxLayout(m_ui->wgMainContent);
    homeLayout->setContentsMargins(0, 0, 0, 0);
    homeLayout->setSpacing(0);
    m_ui->wgMainHome->parentWidget()->layout()->removeWidget(m_ui->wgMainHome);
    homeLayout->addWidget(m_ui->wgMainHome);

    m_ui->lblHomeVSWR->setVisible(false);
    m_ui->lblHomeVSWRValue->setVisible(false);
    // Nothing on the page moves or changes its size as the device is read: the links keep their
    // room while they are held back, and the sky view its size whatever the tiles show.
    for (QWidget* more : {m_ui->lblHomeConfigurationMore, m_ui->lblHomeDiagnosticsMore, m_ui->lblHomeGPSStatusMore,
                          m_ui->lblHomeOtherVesselsMore, m_ui->lblHomeWiFiSetMore})
        keepRoomWhenHidden(more, true);
    m_ui->gpvwHomeSatelliteMap->setFixedSize(HomeSkySide, HomeSkySide);
    m_ui->gridLayout_26->setAlignment(m_ui->gpvwHomeSatelliteMap, Qt::AlignCenter);
    // Its row takes the tile's spare height, so the tile's title and link keep their places.
    m_ui->gridLayout_26->setRowStretch(0, 1);
    if (auto* tile = qobject_cast<QBoxLayout*>(m_ui->wgHomeGPSStatus->layout()))
        tile->setStretchFactor(m_ui->wgHomeGPSStatusMap, 1);
    m_ui->tbvwHomeOtherVessels->setEnabled(false);
    m_ui->gpvwHomeSatelliteMap->setEnabled(false);
    m_ui->tbwgMain->tabBar()->setVisible(false);
    m_ui->tbwgMain->setVisible(false);
    m_ui->wgMainContent->setVisible(true);
    m_ui->wgMainMenu->setVisible(false);

    QTableView* table = m_ui->tbvwHomeOtherVessels;
    setSingleRowSelection(table, true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVesselTableHeader(table);
}

void CAisConfigurationView::initConfigurationDisp()
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_ui->edtCfgShipName, m_ui->edtCfgCallSign,
                           m_ui->edtCfgMmsi, m_ui->spbxCfgVslDimA,
                           m_ui->spbxCfgVslDimB, m_ui->spbxCfgVslDimC,
                           m_ui->spbxCfgVslDimD})
        field->setFocusPolicy(Qt::ClickFocus);
    m_ui->edtCfgShipName->setMaxLength(ShipNameLimit);
    m_ui->edtCfgShipName->setValidator(new CSixBitValidator(ShipNameLimit, m_ui->edtCfgShipName));
    m_ui->edtCfgCallSign->setMaxLength(CallSignLimit);
    m_ui->edtCfgCallSign->setValidator(new CSixBitValidator(CallSignLimit, m_ui->edtCfgCallSign));
    setTextRule(m_ui->edtCfgMmsi, 9, "^[0-9]+$");
    m_ui->spbxCfgVslDimA->setRange(0, 511);
    m_ui->spbxCfgVslDimB->setRange(0, 511);
    m_ui->spbxCfgVslDimC->setRange(0, 63);
    m_ui->spbxCfgVslDimD->setRange(0, 63);

    // The device's ports take 38400, 9600 and 4800 bit/s: baud indexes 2, 4 and 5.
    QStringList baudRates;
    for (int baudIndex : {2, 4, 5})
        baudRates << QString::number(COMM::GetBaudRate(baudIndex));
    for (QComboBox* combo : {m_ui->cbbxCfgNmea1Input, m_ui->cbbxCfgNmea1Output, m_ui->cbbxCfgNmea2Input,
                             m_ui->cbbxCfgNmea2Output}) {
        combo->clear();
        combo->addItems(baudRates);
    }

    m_ui->lblCfgTransceiver->setVisible(false);
    m_ui->chbxCfgMsg27->setCheckable(true);
    m_ui->chbxCfgMsg27->setVisible(false);
    m_ui->lblCfgNMEADevInst->setVisible(false);
    m_ui->cbbxCfgNMEADevInst->setVisible(false);

    // The selector keeps its fixed width, narrower than its longest entries: the chosen entry
    // reads whole in its tip.
    QComboBox* vesselType = m_ui->cbbxCfgVesselType;
    QObject::connect(vesselType, &QComboBox::currentTextChanged, vesselType, &QWidget::setToolTip);
}

void CAisConfigurationView::initGpsStatusDisp()
{
    m_snrHistogram.setMaxValue(50);
    const std::string mapImage = Pattern::Singleton<LibraryImage>::Instance()->getSatelliteIconPath(0);
    m_satelliteMap = createSatelliteMap(m_ui->gpvwSatelliteMap, 10, mapImage);
    m_homeSatelliteMap = createSatelliteMap(m_ui->gpvwSatelliteMap, 10, mapImage);
    m_satelliteMap->fitView(*m_ui->gpvwSatelliteMap);
    m_ui->gpvwSatelliteMap->setScene(m_satelliteMap);
    m_ui->gpvwHomeSatelliteMap->setScene(m_homeSatelliteMap);
    m_ui->loSatelliteSNR->addWidget(&m_snrHistogram);
}

void CAisConfigurationView::initOtherVesselsDisp()
{
    QTableView* table = m_ui->tbvwOtherVessels;
    setSingleRowSelection(table, true);
    table->horizontalHeader()->setDefaultSectionSize(100);
    table->verticalHeader()->setDefaultSectionSize(30);
    setVesselTableHeader(table);
    table->setItemDelegate(&m_itemDelegate);
}

void CAisConfigurationView::initWiFiDisp()
{
    m_ui->btnWiFiEnableSwitchTemp->setVisible(false);
    m_wifiEnableSwitch = new WgSelectorSwitch(nullptr);
    m_wifiEnableSwitch->setCaption(QStringLiteral("OFF"), QStringLiteral("ON"));
    m_wifiEnableSwitch->setFixedWidth(135);
    m_ui->loWiFiEnableSwitch->addWidget(m_wifiEnableSwitch);

    m_wifiModeButtonGroup.addButton(m_ui->rdbWiFiAccessPoint);
    m_wifiModeButtonGroup.addButton(m_ui->rdbWiFiClient);

    // The status rows stand together in the middle of their box, whichever rows the mode shows.
    m_ui->wgWiFiStatus->layout()->setAlignment(Qt::AlignVCenter);
    m_ui->wgWiFiCfgClientList->setVisible(false);
    m_ui->wgWiFiCfgWaiting->setVisible(false);
    m_ui->lblWiFiCfgSecurityNote->setVisible(false);
    m_ui->pgbWiFiCfg->setRange(0, 0);
    m_ui->pgbWiFiCfg->setTextVisible(false);

    // No field cuts what is typed or pasted: the form's check refuses what is too long.
    setTextRule(m_ui->edtWifiCfgSSID, 0, "^[ -~]+$");
    setTextRule(m_ui->edtWiFiCfgPassword, 0, "^[ -~]+$");
    // Up to four groups of up to three digits, as typed: a mask would pad the groups with blanks.
    // The form check reads the groups' values.
    for (QLineEdit* address : {m_ui->edtWifiCfgIPAddress, m_ui->edtWifiCfgSubnetMask})
        setTextRule(address, 0, "^[0-9]{0,3}(\\.[0-9]{0,3}){0,3}$");
    setTextRule(m_ui->edtWiFiCfgPort, 0, "^[0-9]+$");

    QTableView* table = m_ui->tbvwWiFiCfgClient;
    setSingleRowSelection(table, false);
    table->setShowGrid(false);
    table->setIconSize(QSize(96, 32));
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(true);
    table->setItemDelegate(&m_itemDelegate);
    // The list fills its own background, under its frame, instead of its viewport: at a
    // fractional scale the viewport's fill, rounded outward, would cover the frame's last line.
    table->viewport()->setAutoFillBackground(false);
    table->setBackgroundRole(QPalette::Base);
    table->setAutoFillBackground(true);
}

// The theme's sheet draws a selector's frame and arrow, but the application's style lays out its
// text: the wider of the two sizes holds.
void CAisConfigurationView::fitSelectorsToEntries()
{
    for (QComboBox* box : m_ui->tbwgMain->findChildren<QComboBox*>()) {
        // The sheet's font is the one drawn, in the box and in its list.
        box->ensurePolished();
        if (box->minimumWidth() == box->maximumWidth()) {
            // The list, as its items are drawn, beside its scroll bar: each text a focus frame's
            // margin in from either side, in the list's own font.
            QAbstractItemView* list = box->view();
            list->ensurePolished();
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            int items = list->sizeHintForColumn(0);
            for (int item = 0; item < box->count(); ++item)
                items = std::max(items, list->fontMetrics().horizontalAdvance(box->itemText(item)) + 2 * margin);
            list->setMinimumWidth(items + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
            continue;
        }
        int widest = 0;
        for (int item = 0; item < box->count(); ++item)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(item)));
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QSize text(widest, box->fontMetrics().height());
        const int needed = QApplication::style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
        box->setMinimumWidth(std::max(needed, box->minimumSizeHint().width()));
    }
}

void CAisConfigurationView::alignWiFiStatusValues()
{
    const std::initializer_list<QLabel*> titles{m_ui->lblWiFiStatusSSIDTitle, m_ui->lblWiFiIStatusPAddrTitle,
                                               m_ui->lblWiFiStatusVersionTitle};
    int widest = 0;
    for (QLabel* title : titles) {
        // The sheet's font is the one drawn.
        title->ensurePolished();
        widest = std::max(widest, title->sizeHint().width());
    }
    for (QLabel* title : titles)
        title->setMinimumWidth(widest);
}

void CAisConfigurationView::switchHomeMenuDisp(bool home)
{
    m_ui->tbwgMain->setVisible(!home);
    m_ui->wgMainContent->setVisible(home);
    m_ui->wgMainMenu->setVisible(!home);
}

// Closed, the section keeps the room of every setting the model has, so that opening or
// closing it moves nothing beside it.
void CAisConfigurationView::updateAisAdvConfigDisp(bool show, MACHINE_TYPE type)
{
    m_ui->btnCfgAdvancedConfDisp->setText(show ? m_msgText.advHideText : m_msgText.advMoreText);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->lblCfgTransceiver, m_ui->lblCfgDscMonitoring,
                            m_ui->cbbxCfgDscMonitoring, m_ui->lblCfgGpsUpdateRate,
                            m_ui->cbbxCfgGpsUpdateRate, m_ui->lblCfgGpsMode,
                            m_ui->cbbxCfgGpsMode, m_ui->lblCfgAlrSentence,
                            m_ui->cbbxCfgAlrSentence}) {
        keepRoomWhenHidden(widget, true);
        widget->setVisible(show);
    }
    // The NMEA 2000 instance and Message 27 exist on the Q-375 only.
    const bool modelHas = type == MACHINE_Q_375;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->lblCfgNMEADevInst, m_ui->cbbxCfgNMEADevInst,
                                                           m_ui->chbxCfgMsg27}) {
        keepRoomWhenHidden(widget, modelHas);
        widget->setVisible(show && modelHas);
    }
    updateMsg27NoteDisp();
}

void CAisConfigurationView::updateBorderTitleDisp()
{
    m_ui->lblBorderTitleName->setText(m_msgText.titleText);
    QtObjPalette::setWidgetBtnIcon(m_ui->btnBorderTitleLogo,
                                   QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getLogoIconPath(0)));
}
