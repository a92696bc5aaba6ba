/*
 * Turns the list row the user picked into a join request. The SSID and security cells are found by
 * their table columns and read as the module's own bytes where the cell keeps them, else as UTF-8
 * text. The SSID is then matched against the scanned list to find its position.
 */
#include "mainwindow/wifi/ClientAPChoice.h"

#include "device/CWiFiAPExchangeSet.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QAbstractItemModel>
#include <QVariant>

namespace WiFiForm {

namespace {

// An invalid index or a negative column gives an empty QVariant, so a column the table does not
// place reads as absent rather than as another cell.
QVariant CellData(const QModelIndex& index, int column, int role = Qt::DisplayRole)
{
    if (column < 0 || !index.isValid())
        return QVariant();
    return index.model()->index(index.row(), column, index.parent()).data(role);
}

// The module's own bytes of the cell; its text as UTF-8 where it keeps none.
std::string ModuleBytes(const QModelIndex& index, int column, const QVariant& shown)
{
    const QVariant bytes = CellData(index, column, CWiFiAPExchangeSet::ModuleBytesRole);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : shown.toString().toUtf8().toStdString();
}

} // namespace

bool getClientAPListData(const QModelIndex& index, const CWiFiAPExchangeSet& table,
                         const std::vector<WiFiScope::SClientAPInfoStruct>& apList, WiFiScope::SJoinRequest* out)
{
    // The request is reset before any other check can return, so a false answer with a valid out
    // always leaves an empty request.
    if (!out)
        return false;
    *out = WiFiScope::SJoinRequest();
    const int ssidColumn = table.getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
    const int securityColumn = table.getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SECURITY);
    const QVariant ssidCell = CellData(index, ssidColumn);
    const QVariant securityCell = CellData(index, securityColumn);
    // A row is refused only when both cells are absent. With one readable cell, the other becomes
    // an empty string, because an invalid QVariant converts to empty text.
    if (!ssidCell.isValid() && !securityCell.isValid())
        return false;

    SysDebug* log = Pattern::Singleton<SysDebug>::Instance();
    const std::string ssid = ModuleBytes(index, ssidColumn, ssidCell);
    const std::string security = ModuleBytes(index, securityColumn, securityCell);
    log->dbgPrintf(DBG_INFO, "getClientAPListData", 0, "Get Clint AP list data : %s, %s", ssid.c_str(),
                   security.c_str());
    // The loop never stops at a match, so with duplicate SSIDs the last position wins. With no
    // match, apIndex keeps its reset value.
    for (size_t position = 0; position < apList.size(); ++position) {
        if (apList[position].ssid == ssid)
            out->apIndex = int32_t(position);
    }
    if (out->apIndex < 0)
        log->dbgPrintf(DBG_INFO, "getClientAPListData", 0, "SSID:%s is not on the list !", ssid.c_str());
    // The request is still filled and true returned when the SSID is not on the scanned list, so
    // the caller has to check apIndex.
    out->ssid = ssid;
    out->security = security;
    return true;
}

} // namespace WiFiForm
