/*
 * Fills a Qt standard item model with one row per scan group of the Wi-Fi state. Each row is read
 * from the group's front access point. setItemSequence sets which kinds of cell the columns show
 * and in what order, with their headers and the proxy's sort types. The build and update paths
 * produce one text and one icon per column in that order, then attach the SSID's and security's
 * raw bytes. A full update clears every row and rebuilds from the group list, skipping groups
 * without access points.
 */
#include "device/CWiFiAPExchangeSet.h"

#include "device/CWiFiConfig.h"
#include "resources/LibraryImage.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QCoreApplication>
#include <algorithm>

using WiFiScope::SClientAPData;
using WiFiScope::SClientAPInfoStruct;

namespace {

// The header is a translatable source text, translated when the column sequence is set.
struct SCellKind
{
    const char* header;
    CSortFilterProxyModel::SORT_T sortType; // the view does not sort; kept for the proxy
};

// Indexed by the cell kind's value, so the entries must follow the order of the AP_ITEM_CELL
// values.
const SCellKind CellKinds[CWiFiAPExchangeSet::ItemCount] = {
    {QT_TRANSLATE_NOOP("QObject", "RSSI"), CSortFilterProxyModel::SORT_INT},
    {QT_TRANSLATE_NOOP("QObject", "Security"), CSortFilterProxyModel::SORT_STRING},
    {QT_TRANSLATE_NOOP("QObject", "SSID"), CSortFilterProxyModel::SORT_STRING},
    {QT_TRANSLATE_NOOP("QObject", "Connection"), CSortFilterProxyModel::SORT_STRING},
    {QT_TRANSLATE_NOOP("QObject", "Connect Status"), CSortFilterProxyModel::SORT_INT},
};

// The default layout shows each kind of cell once.
const CWiFiAPExchangeSet::AP_ITEM_CELL DefaultSequence[CWiFiAPExchangeSet::ItemCount] = {
    CWiFiAPExchangeSet::AP_ITEM_RSSI, CWiFiAPExchangeSet::AP_ITEM_SECURITY, CWiFiAPExchangeSet::AP_ITEM_SSID,
    CWiFiAPExchangeSet::AP_ITEM_CONNECTION, CWiFiAPExchangeSet::AP_ITEM_CONNECT_STATUS};

// Images of the Wi-Fi status group: 0 to 4 are the signal bars, weakest first.
enum WIFI_STATUS_IMAGE : int
{
    // IMG_NONE gives an empty icon; the others are passed as indexes to the image library's Wi-Fi
    // status icon paths.
    IMG_NONE = -1,
    IMG_BARS_1 = 0,
    IMG_SECURITY = 5,
    IMG_CONNECTED = 6,
    IMG_EMPTY = 9,
};

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

bool Defined(int cell)
{
    return cell >= 0 && cell < CWiFiAPExchangeSet::ItemCount;
}

void LogUndefined(const char* operation)
{
    Log()->dbgPrintf(DBG_ERROR, operation, 0, "%s", "Item's case is undefined!");
}

// A row is shown from the group's strongest access point: a group without one is not read.
bool HasMembers(const SClientAPInfoStruct& group, const char* operation)
{
    if (!group.members.empty())
        return true;
    Log()->dbgPrintf(DBG_WARNING, operation, 0, "A scan group without access points is skipped:%s", group.ssid.c_str());
    return false;
}

// One bar per 10 dB from -50 dBm down; 0 and above, and -99999 and below, are no reading.
int BarsImage(int rssi)
{
    // -99998 still counts as a reading (no bars), and -99999 does not.
    if (rssi >= 0 || rssi < -99998)
        return IMG_NONE;
    // For example, -65 fails the -60 test and passes the -70 one, giving 2 bars and image 2. -85
    // gives 0, the single-bar image.
    const int bars = rssi >= -50 ? 4 : rssi >= -60 ? 3 : rssi >= -70 ? 2 : rssi >= -80 ? 1 : 0;
    return IMG_BARS_1 + bars;
}

QIcon StatusIcon(int image)
{
    if (image == IMG_NONE)
        return QIcon();
    return QIcon(QString::fromStdString(Pattern::Singleton<LibraryImage>::Instance()->getWiFiStatusIconPath(image)));
}

// The module's bytes as the Wi-Fi page's form shows them.
QString Utf8(const std::string& text)
{
    // The explicit size keeps embedded NULs. Invalid UTF-8 is replaced in the shown text, which is
    // why the raw bytes are kept on the items as well.
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

CWiFiAPExchangeSet::CWiFiAPExchangeSet()
{
    // Columns hold no kind until initMember sets the default sequence.
    std::fill(std::begin(m_cells), std::end(m_cells), AP_ITEM_CELL(-1));
    std::fill(std::begin(m_sortTypes), std::end(m_sortTypes), CSortFilterProxyModel::SORT_STRING);
    initMember();
}

CWiFiAPExchangeSet::~CWiFiAPExchangeSet() = default;

void CWiFiAPExchangeSet::initMember()
{
    setItemSequence(ItemCount, DefaultSequence);
    m_proxy.setSourceModel(this);
}

void CWiFiAPExchangeSet::setItemSequence(int count, const AP_ITEM_CELL* cells)
{
    // For example, a count of 7 gives 5 columns. A null array or a count of 0 or less gives none,
    // and then nothing is copied.
    m_itemCount = cells && count > 0 ? std::min(count, int(ItemCount)) : 0;
    std::copy(cells, cells + m_itemCount, m_cells);
    // Each column's header names what the column shows.
    for (int column = 0; column < m_itemCount; ++column) {
        // An undefined kind gets an empty header and a log line, and its sort type stays string.
        m_headers[column].clear();
        if (Defined(m_cells[column]))
            m_headers[column] = QCoreApplication::translate("QObject", CellKinds[m_cells[column]].header);
        else
            LogUndefined("SetHeaderString");
    }
    for (int column = 0; column < m_itemCount; ++column) {
        m_sortTypes[column] = CSortFilterProxyModel::SORT_STRING;
        if (Defined(m_cells[column]))
            m_sortTypes[column] = CellKinds[m_cells[column]].sortType;
        else
            LogUndefined("SetSortType");
    }
    setColumnCount(m_itemCount);
    for (int column = 0; column < m_itemCount; ++column)
        setHeaderData(column, Qt::Horizontal, m_headers[column], Qt::EditRole);
    m_proxy.setColumnSortType(m_sortTypes, m_itemCount);
}

int CWiFiAPExchangeSet::getCellSeqIndex(AP_ITEM_CELL cell) const
{
    // The first column showing the kind; -1 with a log line when no column shows it.
    const auto found = std::find(m_cells, m_cells + m_itemCount, cell);
    if (found != m_cells + m_itemCount)
        return int(found - m_cells);
    LogUndefined("GetCellSeqIndex");
    return -1;
}

void CWiFiAPExchangeSet::updateExchangeSet(const CWiFiConfig& wifi)
{
    updateExchangeSet(wifi.snapshot());
}

void CWiFiAPExchangeSet::updateExchangeSet(const WiFiScope::SCmdProcData& state)
{
    // Rows follow the apList order. Skipped groups mean a row's index need not match its group's
    // index.
    deleteAll();
    for (const SClientAPInfoStruct& group : state.apList) {
        if (HasMembers(group, "updateExchangeSet"))
            buildModelItem(group);
    }
}

void CWiFiAPExchangeSet::buildModelItem(const SClientAPInfoStruct& group)
{
    QStringList texts;
    QList<QIcon> icons;
    buildItemString(&texts, group);
    buildItemIcon(&icons, group);
    // Ids repeat (-1 for every group that is not linked): rows are never looked up by id.
    addItem(unsigned(group.connectedIndex), texts, icons);
    QList<QStandardItem*> row;
    // The items are read back from the last row to attach the module bytes to them.
    for (int column = 0; column < columnCount(); ++column)
        row << item(rowCount() - 1, column);
    setModuleBytes(row, group);
}

void CWiFiAPExchangeSet::setModuleBytes(const QList<QStandardItem*>& row, const SClientAPInfoStruct& group) const
{
    // Callers check with HasMembers first, so front() has an access point to read.
    const SClientAPData& strongest = group.members.front();
    for (int column = 0; column < m_itemCount && column < row.size(); ++column) {
        // Only the SSID and security columns carry the module's exact bytes under ModuleBytesRole.
        if (m_cells[column] == AP_ITEM_SSID)
            row[column]->setData(QByteArray::fromStdString(strongest.ssid), ModuleBytesRole);
        else if (m_cells[column] == AP_ITEM_SECURITY)
            row[column]->setData(QByteArray::fromStdString(strongest.security), ModuleBytesRole);
    }
}

void CWiFiAPExchangeSet::updateModelItem(QList<QStandardItem*>* row, const SClientAPInfoStruct& group)
{
    // A null row or an empty group leaves the row unchanged.
    if (!row || !HasMembers(group, "updateModelItem"))
        return;
    QStringList texts;
    QList<QIcon> icons;
    buildItemString(&texts, group);
    buildItemIcon(&icons, group);
    updateItem(row, texts, icons);
    setModuleBytes(*row, group);
}

void CWiFiAPExchangeSet::buildItemString(QStringList* texts, const SClientAPInfoStruct& group) const
{
    const SClientAPData& strongest = group.members.front();
    // One text per column in column order, so a text's list index is its column.
    for (int column = 0; column < m_itemCount; ++column) {
        switch (m_cells[column]) {
        case AP_ITEM_RSSI:
            *texts << QString::number(strongest.rssi);
            break;
        case AP_ITEM_SECURITY:
            *texts << Utf8(strongest.security);
            break;
        case AP_ITEM_SSID:
            *texts << Utf8(strongest.ssid);
            break;
        case AP_ITEM_CONNECTION:
            *texts << QString();
            break;
        case AP_ITEM_CONNECT_STATUS:
            *texts << QString::number(group.connectedIndex);
            break;
        default:
            LogUndefined("buildItemString");
            // An empty text keeps the later texts in their columns.
            *texts << QString();
            break;
        }
    }
}

void CWiFiAPExchangeSet::buildItemIcon(QList<QIcon>* icons, const SClientAPInfoStruct& group) const
{
    const SClientAPData& strongest = group.members.front();
    for (int column = 0; column < m_itemCount; ++column) {
        int image = IMG_NONE;
        switch (m_cells[column]) {
        case AP_ITEM_RSSI:
            image = BarsImage(strongest.rssi);
            break;
        case AP_ITEM_SECURITY:
            // An open network may come with no security at all.
            image = strongest.security == "NONE" || strongest.security.empty() ? IMG_EMPTY : IMG_SECURITY;
            break;
        case AP_ITEM_SSID:
        // These columns get an empty icon, which still keeps the later icons in their columns.
        case AP_ITEM_CONNECTION:
            break;
        case AP_ITEM_CONNECT_STATUS:
            // The connected image for any linked group; the empty image otherwise.
            image = group.connectedIndex >= 0 ? IMG_CONNECTED : IMG_EMPTY;
            break;
        default:
            LogUndefined("buildItemIcon");
            break;
        }
        *icons << StatusIcon(image);
    }
}
