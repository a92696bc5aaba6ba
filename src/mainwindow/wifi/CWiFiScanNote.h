#pragma once

class QAbstractItemModel;
class QLabel;

// The line under the Wi-Fi page's access point list that says when the scan found more
// networks than the list holds. GUI thread only.
class CWiFiScanNote
{
public:
    // The rows are the list's model: the note goes whenever they are removed, so it never
    // speaks of rows that are gone.
    CWiFiScanNote(QLabel& label, const QAbstractItemModel& rows);

    // After the list is rebuilt from the last scan: shown for a list that was cut, hidden for a
    // whole one.
    void update(bool listCut, int listedRows);

private:
    QLabel& m_label;
};
