#pragma once

#include <QString>
#include <functional>

class QWidget;

// Where the window gets the name of a file to write: the user's choice in the save dialog in
// the program, a given name in tests. Nothing waits for the user: the dialog opens, and the
// name is passed on once chosen.
class CFileNameAsker
{
public:
    // Empty when the user cancelled.
    using Chosen = std::function<void(const QString& name)>;

    virtual ~CFileNameAsker() = default;
    // Called once with the user's choice; a name typed without a suffix gets the given one.
    virtual void askSaveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                                 const QString& suffix, Chosen chosen) = 0;
};
