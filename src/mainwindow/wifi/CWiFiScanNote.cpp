#include "mainwindow/wifi/CWiFiScanNote.h"

#include <QAbstractItemModel>
#include <QGridLayout>
#include <QLabel>

namespace {

// Keeps the text off the frames of the list and the page.
constexpr int NoteMargin = 4;

} // namespace

CWiFiScanNote::CWiFiScanNote(QWidget& rowUnderList, const QAbstractItemModel& rows)
    : m_label(new QLabel(rowUnderList.parentWidget()))
{
    m_label->setObjectName(QLatin1String(ObjectName));
    m_label->setWordWrap(true);
    m_label->setContentsMargins(NoteMargin, NoteMargin, NoteMargin, NoteMargin);
    m_label->hide();
    auto* grid = qobject_cast<QGridLayout*>(rowUnderList.parentWidget()->layout());
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(&rowUnderList), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(&rowUnderList);
    grid->addWidget(m_label, row, column, rowSpan, columnSpan);
    grid->addWidget(&rowUnderList, row + rowSpan, column, rowSpan, columnSpan);
    // A lost link empties the list without a scan.
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, m_label, &QWidget::hide);
}

void CWiFiScanNote::update(bool listCut, int listedRows)
{
    if (listCut)
        m_label->setText(QObject::tr("Only %n networks are listed: the scan found more than the list can hold.",
                                     nullptr, listedRows));
    m_label->setVisible(listCut);
}
