#pragma once

#include "comm/CServiceComm.h"
#include "device/CDeviceComm.h"
#include "device/WiFiTypes.h"
#include "mainwindow/wifi/CWiFiJobEngine.h"
#include "ui_AisConfiguration.h"

#include "SimLinkSettle.h"
#include "WindowSimRig.h"

#include <cstdint>
#include <memory>

// Ticks the window on the simulated transponder through its Wi-Fi jobs on the window's seconds,
// each tick left to settle on the link, until the jobs rest: no job, the device back in NMEA
// mode, the waiting panel hidden and Connect enabled. It keeps the window's clock from
// detection on; the second last ticked is now().
class WiFiRestTicker
{
public:
    // The replies to what a tick sent are in before the next tick.
    static constexpr int SettleWaitMs = 15000;
    static constexpr int RestTicks = 150;

    explicit WiFiRestTicker(WindowSimRig& rig)
        : m_rig(rig)
    {
    }

    // Probe, model, query set and take-over from the second given; from then on the ticks wait
    // for the link to settle.
    [[nodiscard]] bool detectFrom(int64_t second)
    {
        m_now = second;
        if (!m_rig.detect(&m_now))
            return false;
        m_settle = std::make_unique<DeviceFixture::SimLinkSettle>(m_rig.device(), m_rig.sim());
        return true;
    }

    // The link no longer waited for: the device goes, or the window does.
    void release() { m_settle.reset(); }

    [[nodiscard]] int64_t now() const { return m_now; }

    // The seconds stepped on and ticked, the link left as it is.
    void step(int64_t seconds = 1)
    {
        m_now += seconds;
        m_rig.tickAt(m_now);
    }

    // The computer suspended for the seconds given, then the first tick on waking.
    void suspend(int64_t seconds)
    {
        m_now += seconds;
        m_rig.wakeAt(m_now);
    }

    // False when the link does not settle.
    [[nodiscard]] bool settle() { return m_settle && m_settle->wait(SettleWaitMs); }

    [[nodiscard]] bool tick(int64_t seconds = 1)
    {
        step(seconds);
        return settle();
    }

    // A job that writes asks the device who it is first: ticked until the device has answered.
    // False when the link does not settle, or the question does not end within RestTicks.
    [[nodiscard]] bool tickUntilAnswered()
    {
        for (int i = 0; i < RestTicks && m_rig.window().isAskingIdentity(); ++i) {
            if (!tick())
                return false;
        }
        return !m_rig.window().isAskingIdentity();
    }

    // The same, and once more: the job's first step.
    [[nodiscard]] bool tickIntoJob() { return tickUntilAnswered() && tick(); }

    // A second on the window's clock and on the codec clock alike: what the device does not
    // answer within it is awaited on the next, so a slow or silent module takes its time on both.
    [[nodiscard]] bool tickInLockstep()
    {
        step();
        return m_settle && m_settle->waitOneSecond(SettleWaitMs);
    }

    // A tick for a simulator that answers nothing late: a reply it did not give is not waited
    // for, so a silent module is stepped through its limit.
    [[nodiscard]] bool tickPastSilence()
    {
        step();
        return m_settle && m_settle->wait(SettleWaitMs, DeviceFixture::SimLinkSettle::NO_LATE_REPLIES);
    }

    // Ticked in lockstep until the opening read of the Wi-Fi module waits for its query, the
    // query's first line written: the module owes its answer from the next tick on, and the
    // other lines wait behind it. False when the link does not settle, or the read does not get
    // there within RestTicks.
    [[nodiscard]] bool tickUntilQueryOwed()
    {
        for (int i = 0; i < RestTicks; ++i) {
            if (!tickInLockstep())
                return false;
            const WiFiScope::SCmdProcData s = m_rig.device().getWiFiConfig().snapshot();
            const COMM::CServiceComm* link = m_rig.device().getLink();
            if (s.mainState == WiFiScope::WIFI_MAIN_RUN_JOB && s.subState == CWiFiJobEngine::QUERY_WAIT && link
                && link->awaitsReply())
                return true;
        }
        return false;
    }

    [[nodiscard]] bool atRest()
    {
        const WiFiScope::SCmdProcData s = m_rig.device().getWiFiConfig().snapshot();
        const Ui::AisConfiguration* ui = m_rig.ui();
        return s.mainState == WiFiScope::WIFI_MAIN_PENDING && s.cfgType == 0
               && s.sysMode == WiFiScope::WIFI_SYS_MODE_NMEA && ui->wgWiFiCfgWaiting->isHidden()
               && ui->btnCommConnt->isEnabled();
    }

    // False when the link does not settle, or the jobs do not rest within RestTicks.
    [[nodiscard]] bool tickUntilRest()
    {
        for (int i = 0; i < RestTicks; ++i) {
            if (!tick())
                return false;
            if (atRest())
                return true;
        }
        return false;
    }

private:
    WindowSimRig& m_rig;
    std::unique_ptr<DeviceFixture::SimLinkSettle> m_settle;
    int64_t m_now = WindowSimRig::Start;
};
