#pragma once

#include "mainwindow/CMsgBoxShower.h"

#include <QStringList>
#include <functional>

// The window's message boxes held open as by a user who leaves them: each one's title and text
// are kept, and the check given runs while it is open, before it is answered.
class CHeldMsgBoxShower : public CMsgBoxShower
{
public:
    void showMsgBox(QWidget*, MSG_BOX_S, const QString& title, const QString& text, int, int) override
    {
        titles.append(title);
        texts.append(text);
        if (whileOpen)
            whileOpen();
    }

    std::function<void()> whileOpen;
    QStringList titles;
    QStringList texts;
};
