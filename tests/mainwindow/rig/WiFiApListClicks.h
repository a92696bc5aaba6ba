#pragma once

#include "device/CWiFiAPExchangeSet.h"

#include <QTableView>
#include <QtTest>

// The Wi-Fi page's access point list as a user reads and clicks it.
namespace WiFiApList {

// The row that shows the SSID; -1 when it is not listed.
inline int rowOf(const QTableView* table, const QString& ssid)
{
    const QAbstractItemModel* list = table->model();
    const int column = CWiFiAPExchangeSet().getCellSeqIndex(CWiFiAPExchangeSet::AP_ITEM_SSID);
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, column).data().toString() == ssid)
            return row;
    }
    return -1;
}

// A click on the row's cell, then a double click when asked.
inline void clickCell(QTableView* table, int row, CWiFiAPExchangeSet::AP_ITEM_CELL cell, bool twice = false)
{
    const int column = CWiFiAPExchangeSet().getCellSeqIndex(cell);
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

} // namespace WiFiApList
