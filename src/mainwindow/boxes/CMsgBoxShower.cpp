/*
 * Opens the program's own window-modal boxes. Message boxes go to the view's static showMsgBox
 * with the box's fields. Password prompts are built as a CPasswordDialog and opened window-modal.
 */
#include "mainwindow/boxes/CMsgBoxShower.h"

#include "mainwindow/view/CAisConfigurationView.h"
#include "mainwindow/boxes/CPasswordDialog.h"
#include "mainwindow/boxes/WindowModal.h"

void CModalMsgBoxShower::open(QWidget* parent, const SMsgBox& box, Answered answered)
{
    CAisConfigurationView::showMsgBox(parent, box.kind, box.title, box.text, box.buttons, box.defaultButton,
                                      answered);
}

void CModalMsgBoxShower::openPrompt(QWidget* parent, const SPasswordPrompt& prompt, Entered entered)
{
    auto* dialog = new CPasswordDialog(parent, prompt);
    // The typed text is read from the dialog only when it was accepted; any other result answers
    // with no text.
    openWindowModal(dialog, [dialog, entered](int result) {
        entered(result == QDialog::Accepted ? std::optional<QString>(dialog->password()) : std::nullopt);
    });
}
