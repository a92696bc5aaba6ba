/*
 * The device's transmitter: lines go from send to put, then as pieces through pump to the port.
 * send holds lines back in m_delayed when a delay applies, and the single-shot m_delay timer calls
 * release as each comes due. put caps the bytes waiting and cuts lines into pieces when splitting.
 * pump writes pieces until the port takes less, then waits for signalWritable or, after a split
 * piece, for the gap timer. A long run of bytes is slotted in after the pieces that were queued
 * when it was asked for.
 */
#include "SimOutput.h"

#include "Knobs.h"
#include "SimLog.h"
#include "SimPort.h"

#include <algorithm>

namespace Sim {

namespace {

bool endsLine(const QByteArray& piece)
{
    return piece.endsWith('\n');
}

} // namespace

CSimOutput::CSimOutput(CSimPort& port, const SSimKnobs& knobs, uint32_t seed)
    : m_port(port)
    , m_knobs(knobs)
    , m_random(seed)
{
    m_gap.setSingleShot(true);
    m_gap.setInterval(GapMs);
    connect(&m_gap, &QTimer::timeout, this, &CSimOutput::pump);
    connect(&m_port, &CSimPort::signalWritable, this, &CSimOutput::pump);
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &CSimOutput::release);
    m_clock.start();
}

void CSimOutput::send(const QByteArray& line, int extraDelayMs)
{
    // Negative delays count as zero.
    const int delay = std::max(m_knobs.lineDelayMs, 0) + std::max(extraDelayMs, 0);
    // A line made while others wait does not overtake them, the knob changed or not.
    if (delay == 0 && m_delayed.isEmpty()) {
        put(line);
        return;
    }
    const qint64 due = m_clock.elapsed() + delay;
    // Each due time is raised to the last one queued, so the queue stays ordered by time. A 0 ms
    // line sent behind a line due at 500 ms waits until 500.
    m_delayed.enqueue({m_delayed.isEmpty() ? due : std::max(due, m_delayed.last().first), line});
    // A running timer is already armed for the head; otherwise release sends what is due now and
    // arms the timer for the rest.
    if (!m_delay.isActive())
        release();
}

void CSimOutput::release()
{
    while (!m_delayed.isEmpty() && m_delayed.head().first <= m_clock.elapsed())
        put(m_delayed.dequeue().second);
    if (!m_delayed.isEmpty())
        m_delay.start(int(std::max<qint64>(m_delayed.head().first - m_clock.elapsed(), 0)));
}

void CSimOutput::put(const QByteArray& line)
{
    // Only pieces ending in LF count as lines, so a line cut in three counts once. clear also
    // drops the delayed lines and the pending run, but the new line is still queued after it.
    if (m_waitingBytes + line.size() > MaxWaitingBytes) {
        const auto lines = std::count_if(m_pieces.cbegin(), m_pieces.cend(), endsLine);
        Log::note(QStringLiteral("the link takes nothing: %1 waiting lines dropped").arg(lines));
        m_dropped += static_cast<uint64_t>(lines);
        clear();
        m_port.discardUnread();
    }
    if (m_knobs.split)
        queuePieces(line);
    else
        m_pieces.enqueue(line);
    // The count goes down in pump by whatever the port takes.
    m_waitingBytes += line.size();
    if (!m_gap.isActive())
        pump();
}

void CSimOutput::sendRun(qint64 bytes)
{
    // A run still pending grows longer and keeps its place and byte positions.
    if (m_runLeft > 0) {
        m_runLeft += bytes;
        return;
    }
    // The pieces queued now go first; pump serves the run before any piece queued later.
    m_piecesBeforeRun = m_pieces.size();
    m_runLeft = bytes;
    m_runSent = 0;
    if (!m_gap.isActive())
        pump();
}

char CSimOutput::runByte(qint64 position)
{
    // The 254 values without CR and LF, in order.
    int value = static_cast<int>(position % 254);
    // Values 0 to 253 are shifted past 10 and 13. 9 stays 9, 10 becomes 11, 12 becomes 13 and then
    // 14, and 253 becomes 255.
    value += value >= '\n' ? 1 : 0;
    value += value >= '\r' ? 1 : 0;
    return static_cast<char>(value);
}

bool CSimOutput::pumpRun()
{
    constexpr qint64 PieceBytes = 4096;
    // Each piece is up to 4096 bytes, made afresh from m_runSent, so after a partial write the
    // next piece goes on from the exact byte.
    QByteArray piece(static_cast<int>(std::min(PieceBytes, m_runLeft)), '\0');
    for (int i = 0; i < piece.size(); ++i)
        piece[i] = runByte(m_runSent + i);
    const qint64 taken = m_port.write(piece);
    // A write error drops everything waiting, run included.
    if (taken < 0) {
        clear();
        return false;
    }
    m_runSent += taken;
    m_runLeft -= taken;
    if (m_runLeft == 0)
        Log::note(QStringLiteral("long run of %1 bytes sent").arg(m_runSent));
    // A short write returns false, and pump then waits for signalWritable.
    return taken == piece.size();
}

void CSimOutput::clear()
{
    m_delayed.clear();
    m_delay.stop();
    m_pieces.clear();
    m_waitingBytes = 0;
    m_piecesBeforeRun = 0;
    m_runLeft = 0;
    m_gap.stop();
}

void CSimOutput::queuePieces(const QByteArray& line)
{
    QVector<int> cuts;
    // Makes one to three random cuts inside the line. A third of the time a cut also falls before
    // the last byte, which splits CR from LF.
    const int cutCount = 1 + static_cast<int>(m_random.bounded(3));
    for (int i = 0; i < cutCount; ++i)
        cuts += 1 + static_cast<int>(m_random.bounded(line.size() - 1));
    if (m_random.bounded(3) == 0)
        cuts += line.size() - 1;
    std::sort(cuts.begin(), cuts.end());
    int from = 0;
    for (const int cut : cuts) {
        // Cuts are sorted, so a repeated cut is skipped and no empty piece is queued.
        if (cut > from) {
            m_pieces.enqueue(line.mid(from, cut - from));
            from = cut;
        }
    }
    m_pieces.enqueue(line.mid(from));
}

void CSimOutput::pump()
{
    while (!m_gap.isActive()) {
        // The run goes first once every piece queued ahead of it has gone.
        if (m_runLeft > 0 && m_piecesBeforeRun == 0) {
            if (!pumpRun())
                return;
            continue;
        }
        if (m_pieces.isEmpty())
            return;
        QByteArray& piece = m_pieces.head();
        const qint64 taken = m_port.write(piece);
        if (taken < 0) {
            clear();
            return;
        }
        m_waitingBytes -= static_cast<int>(taken);
        // The rest of the piece stays at the head until the port is writable again.
        if (taken < piece.size()) {
            piece.remove(0, static_cast<int>(taken));
            return;
        }
        // A line counts as sent when its last piece, the one ending in LF, has gone.
        if (endsLine(piece))
            ++m_sent;
        m_pieces.dequeue();
        m_piecesBeforeRun = std::max(0, m_piecesBeforeRun - 1);
        // While splitting, the gap timer ends the loop and calls pump again after GapMs.
        if (m_knobs.split)
            m_gap.start();
    }
}

} // namespace Sim
