#pragma once

#include "mainwindow/files/CFileNameAsker.h"

// The save dialog, modal to the window, opened with open().
class CSaveDialogAsker : public CFileNameAsker
{
public:
    void askSaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                         const QString& suffix, Chosen chosen) override;
};
