#pragma once

#include "SimLinkSettle.h"
#include "SimProcess.h"

#include <QList>
#include <QtTest>

// A whole second of the simulator's traffic sent from now on, taken in by the link: a marker
// command first, then its three target reports after it, which end that second.
inline bool awaitFreshSecond(TestEnv::SimProcess& sim, DeviceFixture::SimLinkSettle& settle, int waitMs)
{
    const auto markers = [](const QList<TestEnv::SimProcess::SLogLine>& log) {
        QList<int> found;
        for (int i = 0; i < log.size(); ++i) {
            if (log[i].kind == "note" && log[i].text == "command: count")
                found += i;
        }
        return found;
    };
    const int before = markers(sim.log()).size();
    sim.command("count");
    const auto targetReportsAfterMarker = [&] {
        const QList<TestEnv::SimProcess::SLogLine> log = sim.log();
        const QList<int> found = markers(log);
        if (found.size() <= before)
            return 0;
        int reports = 0;
        for (int i = found.last() + 1; i < log.size(); ++i)
            reports += log[i].kind == "out" && log[i].text.startsWith("!AIVDM") ? 1 : 0;
        return reports;
    };
    return QTest::qWaitFor([&] { return targetReportsAfterMarker() >= 3; }, waitMs) && settle.wait(waitMs);
}
