#pragma once

#include "mainwindow/boxes/CMsgBoxShower.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <utility>

// The window's boxes and prompts as a user meets them, with no window of their own: each box is
// kept, and answered at once with the chosen button, or held open until the test answers it
// while the window goes on. A prompt is answered with the text given, or cancelled; one whose
// rule refuses the text is cancelled once the refusal is kept.
class CStandInMsgBoxShower : public CMsgBoxShower
{
public:
    void open(QWidget*, const SMsgBox& box, Answered answered) override
    {
        boxes.append(box);
        kinds.append(box.kind);
        titles.append(box.title);
        texts.append(box.text);
        m_open = std::move(answered);
        m_openButtons = box.buttons;
        if (opened)
            opened(box);
        if (!(isQuestion(box) ? holdQuestions : holdNotes))
            (void)answerOpen(answer);
    }

    void openPrompt(QWidget*, const SPasswordPrompt& prompt, Entered entered) override
    {
        prompts.append(prompt.label);
        const QString refused = prompt.refusal ? prompt.refusal(promptText) : QString();
        if (!refused.isEmpty())
            refusals.append(refused);
        entered(cancelPrompt || !refused.isEmpty() ? std::nullopt : std::optional<QString>(promptText));
    }

    // The box open answered with the button, or closed without one when it has not got that
    // button. False when no box is open.
    bool answerOpen(int button)
    {
        if (!m_open)
            return false;
        const Answered answered = std::exchange(m_open, nullptr);
        answered((m_openButtons & button) != 0 ? button : int(QMessageBox::NoButton));
        return true;
    }
    bool isOpen() const { return bool(m_open); }

    // A box with more than one button asks something.
    static bool isQuestion(const SMsgBox& box) { return (box.buttons & (box.buttons - 1)) != 0; }
    // The texts of the boxes that only tell.
    QStringList notes() const
    {
        QStringList told;
        for (const SMsgBox& box : boxes) {
            if (!isQuestion(box))
                told << box.text;
        }
        return told;
    }

    // Every box not held is answered with it at once.
    int answer = QMessageBox::Ok;
    bool holdNotes = false;
    bool holdQuestions = false;
    // Runs as each box opens, before it is answered.
    std::function<void(const SMsgBox&)> opened;
    QList<SMsgBox> boxes;
    QList<MSG_BOX_S> kinds;
    QStringList titles;
    QStringList texts;

    QString promptText;
    bool cancelPrompt = false;
    QStringList prompts;
    QStringList refusals;

private:
    Answered m_open;
    int m_openButtons = 0;
};
