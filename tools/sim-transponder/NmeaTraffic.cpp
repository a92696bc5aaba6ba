/*
 * Reads the own ship's start and exactly three targets from the "traffic" settings, then builds
 * each simulated second's lines in a fixed order: the GNSS sentences, the own vessel's reports
 * when due, then one report per target. Channels alternate by a turn count. Own reports use the
 * report index and targets use the second plus their index, so at second 4 the three targets go
 * out on A, B and A.
 */
#include "NmeaTraffic.h"

#include "AisReports.h"
#include "FactorySettings.h"
#include "GnssSentences.h"

namespace Sim {

namespace {

// Numbers of a "traffic" value; false when one is no number or the count is wrong.
bool numbers(const QByteArray& text, int count, QVector<double>* values)
{
    // The caller drops the whole load on false, so values already appended before a bad field do
    // no harm.
    const QByteArrayList fields = text.split(',');
    if (fields.size() != count)
        return false;
    for (const QByteArray& field : fields) {
        bool ok = false;
        values->append(field.toDouble(&ok));
        if (!ok)
            return false;
    }
    return true;
}

char channelOf(int64_t turn)
{
    return turn % 2 == 0 ? 'A' : 'B';
}

} // namespace

bool CNmeaTraffic::load(const CFactorySettings& settings)
{
    QVector<double> own;
    if (!numbers(settings.value("traffic", "own"), 4, &own))
        return false;
    // The four numbers go into the own start fix in the order the setting lists them.
    m_own = {own[0], own[1], own[2], own[3]};
    m_targets.clear();
    for (const QByteArray& text : settings.values("traffic", "target")) {
        QVector<double> target;
        if (!numbers(text, 5, &target))
            return false;
        // The first field is the MMSI, cast to an unsigned 32-bit value; the other four make the
        // target's start fix.
        m_targets.append(STarget {static_cast<uint32_t>(target[0]), {target[1], target[2], target[3], target[4]}});
    }
    // Fewer or more than three targets fail the load even when every one of them parses.
    return m_targets.size() == 3;
}

QByteArrayList CNmeaTraffic::linesAt(int64_t second, const QDateTime& utc, const SStaticReport& own,
                                     const SSimKnobs& knobs) const
{
    const SFix ownFix = FixAt(m_own, second);
    const int utcSecond = utc.time().second();
    QByteArrayList lines = GnssSentences(ownFix, utc, knobs);
    if (own.mmsi != 0) {
        // ownInterval must be at least 1. With an interval of 3, seconds 0, 3 and 6 are reports 0,
        // 1 and 2, so they go on A, B and A.
        const int64_t report = second / knobs.ownInterval;
        if (second % knobs.ownInterval == 0)
            lines += OwnVesselReport(ownFix, knobs.gnss == GNSS_RECEIVER::FIX, own.mmsi, utcSecond, channelOf(report));
        // The static reports start at second 0 and take the channel of the current report index,
        // so with an interval of 1 second 30 goes on B.
        if (second % OwnStaticEverySeconds == 0)
            lines += OwnStaticReports(own, channelOf(report));
    }
    for (int i = 0; i < m_targets.size(); ++i)
        lines += TargetReport(FixAt(m_targets[i].start, second), m_targets[i].mmsi, utcSecond, channelOf(second + i));
    return lines;
}

} // namespace Sim
