#pragma once

#include <QObject>

class CWiFiAPExchangeSet;
class QTableView;

// The access point list gives a network's name the row's connection cell too, while that cell
// shows no button: a long name gets the list's width. A clicked row shows its Connect or
// Disconnect button in its own cell again. GUI thread only.
class CScanNameSpans : public QObject
{
public:
    // The table shows the rows of the set, through its proxy; both outlive this.
    CScanNameSpans(QTableView& table, const CWiFiAPExchangeSet& cells);

private:
    // Spans every row's name as its connection cell allows; at every change of the rows.
    void update();

    QTableView& m_table;
    const CWiFiAPExchangeSet& m_cells;
};
