/*
 * Runs the three jobs that write to the module: access point setup, mode control and factory
 * reset. Each job loops over its sub-state, sends once through toModule, and then returns on every
 * tick until the module answers the apply line or refuses one. It then records what the module
 * took, notes anything left untaken and closes into the next job. Setup and reset always close
 * into a query; mode control closes into a client scan instead when a client mode was accepted
 * with the switch on.
 */
#include "mainwindow/wifi/CWiFiJobEngine.h"

#include "device/CWiFiConfig.h"
#include "mainwindow/wifi/CWiFiJobHost.h"
#include "mainwindow/wifi/WiFiJobLog.h"

using namespace WiFiScope;
using WiFiJobLog::Step;

void CWiFiJobEngine::wifiSetupProc(int subState)
{
    const char* const op = "wifiSetupProc";
    // The loop lets a step fall through to the next one in the same call. setSubState stores each
    // step so that a return resumes there on the next tick.
    for (;;) {
        setSubState(subState);
        switch (APPLY_STEP(subState)) {
        case APPLY_SEND: {
            // Nothing goes out until the device is in configuration mode; the job stays at
            // APPLY_SEND and tries again on later ticks.
            if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
                return;
            Step(op, "[wifiSetupProc] Send AP mode set up data");
            // What the module holds is read back afresh.
            clearSettings();
            m_sentSettings = SAPData();
            // Only the fields the user changed are held. The settings are kept in the member so
            // that APPLY_END can record them as taken and list what the module refused.
            m_host.getWiFiAPData(&m_sentSettings);
            toModule([this] { m_host.sendWiFiCfgCmd(&m_sentSettings); });
            subState = APPLY_WAIT;
            continue;
        }
        case APPLY_WAIT:
            // The waiting line is logged on the tick the answer arrives too.
            Step(op, "[wifiSetupProc] Wait system apply");
            if (!answered(SATCommandSet::AT_WAPPLY) && !jobRefused())
                return;
            subState = APPLY_END;
            continue;
        case APPLY_END:
            // Taken, it is said once the read-back has shown what the module holds.
            m_settingsTaken = !reportUntaken(untakenSettings());
            m_chainTaken = takenSoFar();
            keepTakenSettings(m_sentSettings);
            closeJob(op, "WiFi Setup Proc Finish", WIFI_CFG_QUERY);
            return;
        }
        return;
    }
}

void CWiFiJobEngine::wifiFunModeCtrlProc(int subState)
{
    const char* const op = "wifiFunModeCtrlProc";
    for (;;) {
        setSubState(subState);
        switch (APPLY_STEP(subState)) {
        case APPLY_SEND:
            if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
                return;
            Step(op, "[wifiFunModeCtrlProc] send wifi mode control command");
            m_sentEnable = m_host.isWiFiSwitchOn();
            m_sentMode = WIFI_OPERATION_MODE(m_host.chosenOpMode());
            toModule([this] { m_host.sendWiFiModeCtrlCmd(m_sentEnable, m_sentMode); });
            subState = APPLY_WAIT;
            continue;
        case APPLY_WAIT:
            Step(op, "[wifiFunModeCtrlProc] Wait system apply");
            if (!answered(SATCommandSet::AT_WAPPLY) && !jobRefused())
                return;
            subState = APPLY_END;
            continue;
        case APPLY_END: {
            // A refused mode is read back, not scanned in.
            m_chainTaken = takenSoFar();
            keepTakenMode(m_sentEnable, m_sentMode);
            const bool refused = reportUntaken(untakenSettings());
            // The page is read again here: a scan follows only when nothing was refused, the
            // client radio is checked and the switch is on.
            const bool scan = !refused && m_host.chosenOpMode() == WIFI_OP_MODE_CLIENT && m_host.isWiFiSwitchOn();
            closeJob(op, "WiFi Mode Ctrl Proc Finish", scan ? WIFI_CFG_CLIENT_SCAN : WIFI_CFG_QUERY);
            return;
        }
        }
        return;
    }
}

void CWiFiJobEngine::wifiFactoryResetProc(int subState)
{
    const char* const op = "wifiFactoryResetProc";
    for (;;) {
        setSubState(subState);
        switch (APPLY_STEP(subState)) {
        case APPLY_SEND:
            if (m_wifi.getSystemMode() != WIFI_SYS_MODE_CONFIG)
                return;
            Step(op, "[wifiFactoryResetProc] Send factory reset command");
            toModule([this] { m_host.sendWiFiFactoryRstCmd(); });
            subState = APPLY_WAIT;
            continue;
        case APPLY_WAIT:
            Step(op, "[wifiFactoryResetProc] Wait for reboot apply");
            if (!answered(SATCommandSet::AT_APPLY) && !jobRefused())
                return;
            // The module restarts: the next run switches the device into its mode again, once
            // the device has answered the leave.
            m_chainTaken = takenSoFar();
            // Only an acknowledged reset forgets the module and sends the leave. A refused or
            // unacknowledged one goes to the end with the module's state kept.
            if (state().settingAcked[SATCommandSet::AT_APPLY]) {
                forgetModule();
                leaveMode();
            }
            subState = APPLY_END;
            continue;
        case APPLY_END:
            // The result is unused because the reset closes into a query whether or not anything
            // was refused.
            reportUntaken(untakenSettings());
            closeJob(op, "WiFi Factory Reset Proc Finish", WIFI_CFG_QUERY);
            return;
        }
        return;
    }
}
