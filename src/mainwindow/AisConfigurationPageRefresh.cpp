/*
 * Refreshes the satellite status texts, the SNR bar chart, the diagnostics and the other-vessels
 * list. Each refresh reads a fresh snapshot of the device's GPS data or sentence handler, judges
 * it against the current clock and passes the results to the view. In updateSatelliteStatusTexts
 * one clock reading serves for the fix state, course, speed and HDOP alike.
 */
#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"
#include "resources/LibraryColor.h"
#include "support/PortalTime.h"
#include "support/Singleton.h"

#include <algorithm>

namespace {

// Colour indexes for LibraryColor::currentColor: the first for satellites used in the fix, the
// second for those only in view.
constexpr int InUseBarColor = 16;
constexpr int InViewBarColor = 22;

} // namespace

void AisConfiguration::updateSatelliteStatusTexts()
{
    const VudaviRirev::SGpsStatus gps = m_commSpaces->getDeviceComm().getGpsInfo().snapshot();
    const int64_t now = Portal::Time::ClockSeconds();
    VudaviRirev::GPS_FIX_STATE fix = gps.fixState(now);
    // Sentences the program itself held back for a Wi-Fi job are not lost: not known, until they
    // could have come for the own vessel's lost time again.
    if (fix == VudaviRirev::GPS_FIX_LOST && !gps.isFixHeard(now) && VudaviRirev::IsHeard(m_session.outputHeldSecond, now))
        fix = VudaviRirev::GPS_FIX_NOT_HEARD;
    // A fix that is not current shows the last fix; the flag marks it as lost rather than not
    // heard.
    if (fix != VudaviRirev::GPS_FIX_CURRENT) {
        m_view->updateSatelliteLostDisp(gps.lastFix, Unit::WORLD_POS_DEGREE_MIN, fix == VudaviRirev::GPS_FIX_LOST);
        return;
    }
    // The mode of a GSA that no longer comes says nothing of this fix.
    const int32_t fixMode = gps.isGsaHeard(now) ? gps.fixMode : VudaviRirev::GpsFixModeNotGiven;
    m_view->updateSatelliteStatusDisp(gps.positionValid, fixMode, gps.utcTimeValid, gps.utcFixTime, gps.utcDateGiven,
                                      Unit::SPointG2dD{gps.latitude, gps.longitude}, Unit::WORLD_POS_DEGREE_MIN,
                                      gps.currentCog(now), gps.currentSog(now), gps.currentHdop(now), m_seconds.now());
}

void AisConfiguration::drawSNRBarChart()
{
    const VudaviRirev::SGpsSatelliteBlock view =
        m_commSpaces->getDeviceComm().getGpsInfo().snapshot().currentView(Portal::Time::ClockSeconds());
    const LibraryColor* colors = Pattern::Singleton<LibraryColor>::Instance();
    WgHistogram& chart = m_view->snrHistogram();
    // Cleared first, so bars of satellites no longer in view do not remain.
    chart.clear();
    // No more than the record's slots, none for a count below 0.
    const int count = std::min<int>(view.count, VudaviRirev::GpsSatelliteRoom);
    for (int slot = 0; slot < count; ++slot) {
        // A satellite with no SNR gets no bar.
        if (view.snr[slot] == 0)
            continue;
        // The slot index is passed as the bar's id.
        const QColor color = colors->currentColor(view.inUse[slot] != 0 ? InUseBarColor : InViewBarColor);
        chart.addItem(QString::fromStdString(VudaviRirev::SatelliteName(view.system[slot], view.prn[slot])),
                      double(view.snr[slot]), color, slot);
    }
    // Satellites the record had no room for are shown only as a count.
    chart.setNotShownCount(view.notStored);
    chart.update();
}

void AisConfiguration::updateDiagnosticsDisp()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    CAisSentenceHandle& handle = device.getSentenceHandle();
    m_view->updateDiagStatusDisp(handle.checkSystemStatus());
    const CDiagnostics diagnostics = handle.getDiagnostics();
    // The checks are judged from the shown configuration, the diagnostics and a GPS snapshot, all
    // at the current clock second.
    const SSystemChecks checks = SystemChecks::judge(handle.getShownConfig(), diagnostics,
                                                     device.getGpsInfo().snapshot(), Portal::Time::ClockSeconds());
    m_view->updateDiagSysCheckDisp(checks, diagnostics.rxCount, diagnostics.txCount);
}

void AisConfiguration::updateShownDeviceDisp()
{
    m_view->updateHomePageDisp();
    // The Home page is refreshed before the diagnostics, so both show the same device state.
    updateDiagnosticsDisp();
}

void AisConfiguration::updateOtherVesselsDisp(bool keepStyle)
{
    m_view->updateOtherVslListDisp(keepStyle);
}
