#pragma once

#include "mainwindow/boxes/CMsgBoxShower.h"
#include "mainwindow/files/CFileNameAsker.h"

#include <QObject>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

// The one way the window opens a box, a question, a prompt or the save dialog: one at a time,
// in the order they were raised, each modal to the window and opened without waiting for the
// user. An answer is acted on from the event loop once its box has closed, never inside the call
// that raised it: the refresh tick, a job step or a slot goes on while the box is open, and
// whatever acts on the answer checks again that it still may. GUI thread only.
class CMsgBoxQueue : public QObject
{
    Q_OBJECT

public:
    // The window is the parent of every box; it must outlive the queue.
    explicit CMsgBoxQueue(QWidget* window);

    // Modal boxes and the save dialog unless set.
    void setShower(std::shared_ptr<CMsgBoxShower> shower);
    void setFileNameAsker(std::shared_ptr<CFileNameAsker> asker);

    // A box with nothing to do once it is closed.
    void show(const SMsgBox& box);
    void ask(const SMsgBox& box, CMsgBoxShower::Answered answered);
    void prompt(const SPasswordPrompt& prompt, CMsgBoxShower::Entered entered);
    void askSaveFileName(const QString& title, const QString& folder, const QString& filter, const QString& suffix,
                         CFileNameAsker::Chosen chosen);

    // No box open, none waiting, and no answer still to be acted on.
    [[nodiscard]] bool isIdle() const { return m_openTicket == 0 && m_waiting.empty(); }
    // The window is going: nothing more opens, and no answer is acted on.
    void shutDown();

private:
    // What to do with the answer, bound to it.
    using Then = std::function<void()>;
    using Closed = std::function<void(Then)>;
    // Opens one box and returns; the box calls the given Closed once, when the user answered.
    using Opener = std::function<void(const Closed&)>;

    void raise(Opener opener);
    void openNext();
    void close(uint64_t ticket, const Then& then);

    QWidget* m_window;
    std::shared_ptr<CMsgBoxShower> m_shower;
    std::shared_ptr<CFileNameAsker> m_fileNameAsker;
    std::deque<Opener> m_waiting;
    // The box open, 0 for none; each box has its own, so a late or second answer is not taken
    // for the next box's.
    uint64_t m_openTicket = 0;
    uint64_t m_lastTicket = 0;
    bool m_shutDown = false;
};
