#include "mainwindow/files/CSaveDialogAsker.h"

#include "mainwindow/boxes/WindowModal.h"

#include <QFileDialog>

void CSaveDialogAsker::askSaveFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter, const QString& suffix, Chosen chosen)
{
    auto* dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog, not after it: its question whether to overwrite is asked of the name
    // that is written.
    dialog->setDefaultSuffix(suffix);
    openWindowModal(dialog, [dialog, chosen](int result) {
        chosen(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
}
