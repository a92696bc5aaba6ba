/*
 * Keeps each access point row's name cell spanning over the connection cell while that cell has no
 * icon. Every change to the table's rows rebuilds all spans from scratch.
 */
#include "mainwindow/wifi/CScanNameSpans.h"

#include "device/CWiFiAPExchangeSet.h"

#include <QIcon>
#include <QTableView>

CScanNameSpans::CScanNameSpans(QTableView& table, const CWiFiAPExchangeSet& cells)
    : m_table(table)
    , m_cells(cells)
{
    const QAbstractItemModel* rows = m_table.model();
    // A table without a model is never watched, so its spans are never set.
    if (!rows)
        return;
    const auto changed = [this] { update(); };
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, this, changed);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, this, changed);
    QObject::connect(rows, &QAbstractItemModel::modelReset, this, changed);
    QObject::connect(rows, &QAbstractItemModel::layoutChanged, this, changed);
    QObject::connect(rows, &QAbstractItemModel::dataChanged, this, changed);
    update();
}

void CScanNameSpans::update()
{
    // Cleared first, so a row whose connection cell has gained an icon loses its span.
    m_table.clearSpans();
    const QAbstractItemModel* rows = m_table.model();
    const int name = m_cells.getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
    const int connection = m_cells.getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_CONNECTION);
    // Only a name just before the connection cell can take it.
    if (!rows || name < 0 || connection != name + 1)
        return;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // A null decoration icon means the cell shows no button. With the name at column 2 and the
        // connection at column 3, such a row spans columns 2 and 3.
        if (rows->index(row, connection).data(Qt::DecorationRole).value<QIcon>().isNull())
            m_table.setSpan(row, name, 1, 2);
    }
}
