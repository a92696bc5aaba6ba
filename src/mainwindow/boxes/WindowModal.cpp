/*
 * Passes the dialog's finished result to the callback, then schedules the dialog's deletion; the
 * dialog itself is the connection's context.
 */
#include "mainwindow/boxes/WindowModal.h"

#include <QDialog>

void openWindowModal(QDialog* dialog, const std::function<void(int result)>& finished)
{
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, finished](int result) {
        finished(result);
        dialog->deleteLater();
    });
    dialog->open();
}
