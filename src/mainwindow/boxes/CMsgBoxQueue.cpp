/*
 * Wraps each box, prompt or file question in an Opener and queues it with raise. openNext opens
 * the front Opener only while no ticket is open, and gives it a new ticket. The box's answer comes
 * back through Closed, which posts close to the event loop. close takes the answer only while the
 * ticket still matches and the queue is not shut down, runs the bound action, and then opens the
 * next box.
 */
#include "mainwindow/boxes/CMsgBoxQueue.h"

#include "mainwindow/files/CSaveDialogAsker.h"

#include <QMetaObject>
#include <QPointer>
#include <utility>

CMsgBoxQueue::CMsgBoxQueue(QWidget* window)
    : m_window(window)
    , m_shower(std::make_shared<CModalMsgBoxShower>())
    , m_fileNameAsker(std::make_shared<CSaveDialogAsker>())
{
}

void CMsgBoxQueue::setShower(std::shared_ptr<CMsgBoxShower> shower)
{
    m_shower = std::move(shower);
}

void CMsgBoxQueue::setFileNameAsker(std::shared_ptr<CFileNameAsker> asker)
{
    m_fileNameAsker = std::move(asker);
}

void CMsgBoxQueue::show(const SMsgBox& box)
{
    ask(box, nullptr);
}

void CMsgBoxQueue::ask(const SMsgBox& box, CMsgBoxShower::Answered answered)
{
    // answered may be empty, because show passes nullptr, so it is checked before the call.
    raise([this, box, answered = std::move(answered)](const Closed& closed) {
        m_shower->open(m_window, box, [closed, answered](int button) {
            closed([answered, button] {
                if (answered)
                    answered(button);
            });
        });
    });
}

void CMsgBoxQueue::prompt(const SPasswordPrompt& prompt, CMsgBoxShower::Entered entered)
{
    raise([this, prompt, entered = std::move(entered)](const Closed& closed) {
        m_shower->openPrompt(m_window, prompt, [closed, entered](const std::optional<QString>& text) {
            // entered is called without a check, so a prompt must always be given one.
            closed([entered, text] { entered(text); });
        });
    });
}

void CMsgBoxQueue::askSaveFileName(const QString& title, const QString& folder, const QString& filter,
                                   const QString& suffix, CFileNameAsker::Chosen chosen)
{
    raise([this, title, folder, filter, suffix, chosen = std::move(chosen)](const Closed& closed) {
        m_fileNameAsker->askSaveFileName(m_window, title, folder, filter, suffix,
                                         [closed, chosen](const QString& name) {
                                             closed([chosen, name] { chosen(name); });
                                         });
    });
}

void CMsgBoxQueue::shutDown()
{
    // The open ticket is left set, so a box already open still answers, but close drops the
    // answer; isIdle stays false from then on.
    m_shutDown = true;
    m_waiting.clear();
}

void CMsgBoxQueue::raise(Opener opener)
{
    if (m_shutDown)
        return;
    m_waiting.push_back(std::move(opener));
    openNext();
}

void CMsgBoxQueue::openNext()
{
    if (m_openTicket != 0 || m_waiting.empty())
        return;
    // Taken off the queue before it runs, so the queue never holds the box that is open.
    const Opener opener = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Tickets count up from 1 and are never reused: if box 1 answers late while box 2 is open,
    // close sees that 1 is not the open ticket and ignores the answer.
    const uint64_t ticket = ++m_lastTicket;
    m_openTicket = ticket;
    // If the queue is destroyed before the user answers, the QPointer is null and the answer is
    // dropped instead of reaching a deleted queue.
    QPointer<CMsgBoxQueue> self(this);
    opener([self, ticket](const Then& then) {
        // Acted on from the event loop, even when the box answered at once: never inside the
        // caller that raised it.
        if (self)
            QMetaObject::invokeMethod(
                self, [self, ticket, then] { self->close(ticket, then); }, Qt::QueuedConnection);
    });
}

void CMsgBoxQueue::close(uint64_t ticket, const Then& then)
{
    if (ticket != m_openTicket || m_shutDown)
        return;
    m_openTicket = 0;
    // What the answer raises waits behind what was raised before it.
    then();
    // Opens the next waiting box, unless then() already opened one through raise.
    openNext();
}
