/*
 * Keeps timestamped wide-character messages in a deque, appended by addMessage and never removed,
 * and sets each message's flags: its display ends once the injected clock shows 11 seconds passed,
 * or at once when checked. Every index access goes through data and checkItemsIdx, which log
 * through the SysDebug singleton and yield null for a bad index.
 */
#include "widgets/CMessageQueue.h"

#include "support/PortalTime.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <cwchar>

namespace {

constexpr int64_t DisplaySeconds = 11;

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}


} // namespace

CMessageQueue::CMessageQueue()
    : CMessageQueue(Portal::Time::ClockSeconds)
{
}

CMessageQueue::CMessageQueue(SteadyClock clock)
    : m_clock(std::move(clock))
{
}

void CMessageQueue::addMessage(const wchar_t* text)
{
    if (!text) {
        Log()->dbgPrintf(DBG_EXCEPTION, "addMessage", 0, "No message text");
        return;
    }
    // wcsnlen reads at most 256 characters, so a text with no terminator within capacity is never
    // read past it and is refused.
    const size_t length = wcsnlen(text, SMessageItem::TextCapacity);
    if (length >= size_t(SMessageItem::TextCapacity)) {
        Log()->dbgPrintf(DBG_EXCEPTION, "addMessage", 0, "Message is too long");
        return;
    }
    SMessageItem item;
    item.time = m_clock();
    // The terminator is not copied: the item's zeroed array supplies it, as at most 255 characters
    // are copied.
    wmemcpy(item.text, text, length);
    m_items.push_back(item);
}

SMessageItem* CMessageQueue::data(int index)
{
    return checkItemsIdx(index) ? &m_items[size_t(index)] : nullptr;
}

bool CMessageQueue::checkItemsIdx(int index)
{
    if (index >= 0 && size_t(index) < m_items.size())
        return true;
    Log()->dbgPrintf(DBG_EXCEPTION, "checkItemsIdx", 0, "Not found item");
    return false;
}

void CMessageQueue::updateDisplayEndFlag()
{
    for (size_t i = 0; i < m_items.size(); ++i)
        updateDisplayEndProc(int(i));
}

void CMessageQueue::updateDisplayEndProc(int index)
{
    SMessageItem* item = data(index);
    if (!item || item->displayEnded)
        return;
    // Added at 100 and checked at 111: 11 ≥ 11, so the display ends.
    if (m_clock() - item->time >= DisplaySeconds)
        item->displayEnded = 1;
}

void CMessageQueue::updateAllCheckedFlag()
{
    for (size_t i = 0; i < m_items.size(); ++i)
        updateCheckedProc(int(i));
}

void CMessageQueue::updateCheckedProc(int index)
{
    SMessageItem* item = data(index);
    // A message whose display already ended by time is never marked checked.
    if (!item || item->displayEnded)
        return;
    item->displayEnded = 1;
    item->checked = 1;
}
