#pragma once

#include "mainwindow/boxes/CMsgBoxShower.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks for a password, hidden as typed unless the user shows it. A text the prompt's rule
// refuses is not taken: the rule is said under the field, and the text stays for the user to
// mend.
class CPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    CPasswordDialog(QWidget* parent, const SPasswordPrompt& prompt);

    QString labelText() const;
    QString password() const;
    // Empty while nothing was refused.
    QString refusalText() const;
    QLineEdit* passwordField() const { return m_password; }
    QCheckBox* showPasswordBox() const { return m_show; }

public slots:
    // Taken only when the rule takes it.
    void accept() override;

private:
    SPasswordPrompt m_prompt;
    QLabel* m_label = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_show = nullptr;
    QLabel* m_refusal = nullptr;
};
