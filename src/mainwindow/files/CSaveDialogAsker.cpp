#include "mainwindow/files/CSaveDialogAsker.h"

#include "mainwindow/boxes/WindowModal.h"

#include <QFileDialog>

void CSaveDialogAsker::askSaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter, Chosen chosen)
{
    auto* dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    openWindowModal(dialog, [dialog, chosen](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
}
