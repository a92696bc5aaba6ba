#pragma once

#include "mainwindow/boxes/MsgBoxKind.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// A message box of the window: its kind, title, text and buttons (QMessageBox::StandardButton
// codes).
struct SMsgBox
{
    MSG_BOX_S kind = MSG_BOX_INFORMATION;
    QString title;
    QString text;
    int buttons = 0;
    int defaultButton = 0;
};

// A prompt for a password: the text typed stays hidden unless the user shows it.
struct SPasswordPrompt
{
    QString title;
    QString label;
    // Why a typed text is not taken, said in the prompt, which stays open with the text kept;
    // empty for a text that is taken.
    std::function<QString(const QString& typed)> refusal;
};

// Where the window's boxes and prompts open: window-modal in the program, stand-ins in tests.
// Nothing here waits for the user: each opens and returns at once, and its answer is passed on
// when the user gives it.
class CMsgBoxShower
{
public:
    // The button pressed, QMessageBox::NoButton when the box closed without one.
    using Answered = std::function<void(int button)>;
    // The text taken, none when the prompt was cancelled.
    using Entered = std::function<void(const std::optional<QString>& text)>;

    virtual ~CMsgBoxShower() = default;
    // Called once each; a kind outside MSG_BOX_S opens nothing and answers NoButton.
    virtual void open(QWidget* parent, const SMsgBox& box, Answered answered) = 0;
    virtual void openPrompt(QWidget* parent, const SPasswordPrompt& prompt, Entered entered) = 0;
};

// The boxes and prompts, modal to the window they belong to, opened with open().
class CModalMsgBoxShower : public CMsgBoxShower
{
public:
    void open(QWidget* parent, const SMsgBox& box, Answered answered) override;
    void openPrompt(QWidget* parent, const SPasswordPrompt& prompt, Entered entered) override;
};
