#pragma once

#include "mainwindow/files/CFileNameAsker.h"

#include <QStringList>

// Gives the name a test chose, empty as a cancel, and keeps the titles it was asked under: no
// dialog opens.
class CStandInFileNameAsker : public CFileNameAsker
{
public:
    void askSaveFileName(QWidget*, const QString& title, const QString&, const QString&, const QString&,
                         Chosen chosen) override
    {
        titles.append(title);
        chosen(fileName);
    }

    QString fileName;
    QStringList titles;
};
