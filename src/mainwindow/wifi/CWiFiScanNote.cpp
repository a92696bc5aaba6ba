/*
 * Keeps the scan note in step with the access point list: it is hidden at start and on every row
 * removal, and shown with the listed count only after a rebuild that was cut.
 */
#include "mainwindow/wifi/CWiFiScanNote.h"

#include <QAbstractItemModel>
#include <QLabel>

CWiFiScanNote::CWiFiScanNote(QLabel& label, const QAbstractItemModel& rows)
    : m_label(label)
{
    m_label.hide();
    // A lost link empties the list without a scan.
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &m_label, &QWidget::hide);
}

void CWiFiScanNote::update(bool listCut, int listedRows)
{
    // The %n plural takes listedRows, so the wording follows the count of rows kept.
    if (listCut)
        m_label.setText(QObject::tr("Only %n networks are listed: the scan found more than the list can hold.",
                                    nullptr, listedRows));
    m_label.setVisible(listCut);
}
