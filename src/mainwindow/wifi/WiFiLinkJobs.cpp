#include "mainwindow/wifi/CWiFiJobEngine.h"

#include "device/CWiFiConfig.h"
#include "mainwindow/boxes/SMsgTextResource.h"
#include "mainwindow/wifi/CWiFiJobHost.h"
#include "mainwindow/wifi/WiFiJobLog.h"

using namespace WiFiScope;
using WiFiJobLog::Log;
using WiFiJobLog::Step;

// The module is given time to settle on its access point.
CWiFiJobEngine::STEP_GO CWiFiJobEngine::linkSettleStep(const char* op, int* subState)
{
    const int64_t passed = now() - state().stepTime;
    Log()->dbgPrintf(DBG_INFO, op, 0, "[%s] Delay %d", op, int(passed));
    if (passed <= LinkSettleSeconds)
        return GO_WAIT;
    *subState = LINK_QUERY;
    return GO_ON;
}

// The link status is asked until the module's first answer that shows the link, or shows none,
// or until the module refuses it. A join asks again, up to twelve times in all, only while its
// station is linked to another network: a module that answers slowly would otherwise run the
// job past its bound.
CWiFiJobEngine::STEP_GO CWiFiJobEngine::linkQueryStep(const char* op, int* subState, const std::string* joined)
{
    if (*subState == LINK_QUERY) {
        Log()->dbgPrintf(DBG_INFO, op, 0, "[%s] Send query wifi link status command", op);
        toModule([this] { m_host.sendWiFiClientAPCntStatusCmd(); });
        write([](SCmdProcData& s) { ++s.pollCount; });
        *subState = LINK_QUERY_WAIT;
        return GO_ON;
    }
    const SCmdProcData s = state();
    // A refused query has its answer: the job ends with the refusal.
    if (s.jobLineRefused()) {
        *subState = LINK_REPORT;
        return GO_ON;
    }
    if (s.linkStatus == WIFI_LINK_NO_REPLY)
        return GO_WAIT;
    if (!s.linkCheck) {
        *subState = LINK_REPORT;
        return GO_NEXT_TICK;
    }
    if (!joined || linkedTo(s, *joined) || s.pollCount >= LinkQueriesMax) {
        *subState = LINK_REPORT;
        return GO_ON;
    }
    Log()->dbgPrintf(DBG_INFO, op, 0, "[%s] Retry query link status command:%d", op, s.pollCount);
    write([](SCmdProcData& d) { d.linkStatus = WIFI_LINK_NO_REPLY; });
    *subState = LINK_QUERY;
    return GO_NEXT_TICK;
}

bool CWiFiJobEngine::linkedTo(const SCmdProcData& s, const std::string& ssid)
{
    // Leaving is asked by joining the leave SSID: any link is still the old one.
    if (!s.linkCheck || s.linkStatus != WIFI_LINK_ASSOCIATED || ssid == LeaveSSID)
        return false;
    // By the answer's BSSID among the scanned access points, whatever fields follow it. A network
    // the scan did not list (its name typed) has none to judge by: the link is its answer.
    const SClientAPInfoStruct* network = s.networkOf(s.linkAnswerBssid);
    return network ? network->ssid == ssid : !s.listsNetwork(ssid);
}

// The access point list from the scan results, then the job's end.
void CWiFiJobEngine::closeLinkJob(const char* op, const char* finishLine)
{
    if (state().subState == LINK_SHOW) {
        Log()->dbgPrintf(DBG_INFO, op, 0, "[%s] Update display", op);
        m_host.updateAPListDisp();
        setSubState(LINK_END);
    }
    closeJob(op, finishLine, WIFI_CFG_QUERY);
}

void CWiFiJobEngine::wifiClientScanProc(int subState)
{
    const char* const op = "wifiClientScanProc";
    for (;;) {
        setSubState(subState);
        STEP_GO go = GO_ON;
        switch (LINK_JOB_STEP(subState)) {
        case LINK_SEND:
            Step(op, "[wifiClientScanProc] Send Scan command");
            toModule([this] { m_host.sendWiFiClientScanCmd(); });
            subState = LINK_WAIT_READY;
            break;
        case LINK_WAIT_READY: {
            Step(op, "[wifiClientScanProc] Wait for scan data ready");
            if (jobRefused()) {
                subState = LINK_REPORT;
                break;
            }
            if (!state().scanDone)
                return;
            const int64_t ready = now();
            write([ready](SCmdProcData& s) { s.stepTime = ready; });
            subState = LINK_SETTLE;
            break;
        }
        case LINK_SETTLE:
            go = linkSettleStep(op, &subState);
            break;
        case LINK_QUERY:
        case LINK_QUERY_WAIT:
            go = linkQueryStep(op, &subState, nullptr);
            break;
        case LINK_REPORT: {
            const bool refused = reportUntaken(untakenSettings());
            Step(op, !refused && state().linkCheck ? "[wifiClientScanProc] WiFi connect Success"
                                                   : "[wifiClientScanProc] WiFi connect Fail");
            subState = LINK_SHOW;
            break;
        }
        case LINK_SHOW:
        case LINK_END:
            closeLinkJob(op, "WiFi Client Scan Proc Finish");
            return;
        default:
            return;
        }
        if (go == GO_WAIT)
            return;
        if (go == GO_NEXT_TICK) {
            setSubState(subState);
            return;
        }
    }
}

void CWiFiJobEngine::wifiClientAPCntProc(int subState)
{
    const char* const op = "wifiClientAPCntProc";
    for (;;) {
        setSubState(subState);
        STEP_GO go = GO_ON;
        switch (LINK_JOB_STEP(subState)) {
        case LINK_SEND:
            Step(op, "[wifiClientAPCntProc] Send connect command");
            toModule([this] { m_host.sendWiFiClientAPCntCmd(&m_clientAPCntData); });
            subState = LINK_WAIT_NAME;
            break;
        case LINK_WAIT_NAME: {
            // Sent after a refused name, the security would land on the network the module
            // keeps, or on its access point.
            const SCmdProcData s = state();
            if (s.settingRefused[SATCommandSet::AT_STA]) {
                subState = LINK_REPORT;
                break;
            }
            if (!s.settingAcked[SATCommandSet::AT_STA])
                return;
            toModule([this] { m_host.sendWiFiClientAPSecurityCmd(&m_clientAPCntData); });
            subState = LINK_WAIT_READY;
            break;
        }
        case LINK_WAIT_READY: {
            Step(op, "[wifiClientAPCntProc] Wait for system apply");
            if (jobRefused()) {
                subState = LINK_REPORT;
                break;
            }
            if (!answered(SATCommandSet::AT_WAPPLY))
                return;
            const int64_t applied = now();
            write([applied](SCmdProcData& s) { s.stepTime = applied; });
            subState = LINK_SETTLE;
            break;
        }
        case LINK_SETTLE:
            go = linkSettleStep(op, &subState);
            break;
        case LINK_QUERY:
        case LINK_QUERY_WAIT:
            go = linkQueryStep(op, &subState, &m_clientAPCntData.ssid);
            break;
        case LINK_REPORT:
            m_chainTaken = takenSoFar();
            // A refused join leaves the link as it was, which may well be associated.
            if (reportUntaken(untakenSettings())) {
                Step(op, "[wifiClientAPCntProc] WiFi connect Fail");
            } else if (linkedTo(state(), m_clientAPCntData.ssid)) {
                Step(op, "[wifiClientAPCntProc] WiFi connect Success");
            } else {
                Step(op, "[wifiClientAPCntProc] WiFi connect Fail");
                // Leaving is asked for by joining the leave SSID, which is bound to fail.
                if (m_clientAPCntData.ssid != LeaveSSID)
                    note(MSG_BOX_INFORMATION, m_host.msgText().information, joinFailText());
            }
            subState = LINK_SHOW;
            break;
        case LINK_SHOW:
        case LINK_END:
            closeLinkJob(op, "WiFi Client AP Connect Proc Finish");
            return;
        default:
            return;
        }
        if (go == GO_WAIT)
            return;
        if (go == GO_NEXT_TICK) {
            setSubState(subState);
            return;
        }
    }
}
