/*
 * Fills the GPS status labels with the fix mode, UTC time, position, course, speed and HDOP.
 * updateSatelliteStatusDisp serves a live fix and updateSatelliteLostDisp serves a lost one. Both
 * pass the position through updateSatellitePositionDisp and format times of day with clockText.
 * m_lastUtcShownTime records when a time was last shown; it lets a live time stay up briefly after
 * the receiver's valid flag drops.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "model/targets/AIS_TYPE.h"
#include "model/units/NaviStrConvt.h"
#include "model/units/StringConvt.h"
#include "support/PortalQDt.h"
#include "ui_AisConfiguration.h"

#include <cstring>

namespace {

// Hold window measured in the same seconds as now. For example, a time shown at 100 with the next
// call at 105 and the flag false gives 5 < 5, which is false, so "--" shows.
constexpr int64_t UtcHoldSeconds = 5;
const QString LostText = QStringLiteral("Lost");
// A current fix whose mode no current GSA gives.
const QString ValidText = QStringLiteral("Valid");
const QString NotShown = QStringLiteral("--");
// The own GPS is no AIS station: its course and speed are always applicable.
constexpr VudaviRirev::AIS_TYPE OwnGpsKind = VudaviRirev::AIS_TYPE_NONE;

// Takes the text up to its first NUL, and never past N bytes, so an unterminated buffer is not
// read past its end.
template <size_t N>
QString utf8Text(const char (&text)[N])
{
    return QString::fromUtf8(text, int(strnlen(text, N)));
}

} // namespace

void CAisConfigurationView::updateSatelliteStatusDisp(bool, int fixMode, bool timeValid, int64_t fixTime,
                                                      bool dateGiven, Unit::SPointG2dD position,
                                                      Unit::WORLD_POS_FORMAT format, float cog, float sog, float hdop,
                                                      int64_t now)
{
    // Fix mode 2 shows "2D" and 3 shows "3D". GpsFixModeNotGiven shows Valid, and any other value,
    // such as 0 or 1, shows Lost.
    QString fix = LostText;
    if (fixMode == 2 || fixMode == 3)
        fix = QStringLiteral("%1D").arg(fixMode);
    else if (fixMode == VudaviRirev::GpsFixModeNotGiven)
        fix = ValidText;
    m_ui->lblSatelliteFixText->setText(fix);

    // Once shown, the time stays while the calls follow within the hold, whatever the flag says.
    const bool held = m_lastUtcShownTime && now - *m_lastUtcShownTime < UtcHoldSeconds;
    QString time = NotShown;
    // A fixTime below 1 counts as no time, so "--" shows even inside the hold.
    if (fixTime >= 1 && (timeValid || held)) {
        // A receiver that sends no date (GGA or GLL alone) gives its time of day only: a date
        // beside it would be the computer's, shown as the receiver's.
        time = dateGiven ? Portal::QDt::ConvtFmtDateTimeToStr(fixTime, Portal::QDt::TIME_ZONE_UTC,
                                                              Portal::QDt::DATE_FORMAT_SHORT,
                                                              Portal::QDt::TIME_FORMAT_HMS, ' ')
                         : clockText(fixTime);
        // Each shown time restarts the hold from this call.
        m_lastUtcShownTime = now;
    }
    m_ui->lblSatelliteUtcText->setText(time);
    updateSatellitePositionDisp(position, format);

    char course[16];
    char speed[16];
    char dilution[16];
    NaviScope::NaviStrConvt::formatStrCOG(course, OwnGpsKind, cog, true);
    NaviScope::NaviStrConvt::formatStrSOG(speed, OwnGpsKind, sog, Unit::SPEED_UNIT_KN, true);
    NaviScope::NaviStrConvt::formatStrHDOP(dilution, hdop);
    m_ui->lblSatelliteCogText->setText(utf8Text(course));
    m_ui->lblSatelliteSogText->setText(utf8Text(speed));
    m_ui->lblSatelliteHdopText->setText(utf8Text(dilution));
}

// Shows Lost only if the receiver was heard, and "--" otherwise. The last fix's time of day and
// position stay visible, while the live-only values are blanked. m_lastUtcShownTime is left as the
// last live call set it.
void CAisConfigurationView::updateSatelliteLostDisp(const VudaviRirev::SGpsLastFix& last, Unit::WORLD_POS_FORMAT format,
                                                    bool heard)
{
    m_ui->lblSatelliteFixText->setText(heard ? LostText : NotShown);
    m_ui->lblSatelliteUtcText->setText(last.utcFixTime >= 1 ? m_msgText.lastKnownFix.arg(clockText(last.utcFixTime))
                                                            : NotShown);
    updateSatellitePositionDisp(last.position, format);
    for (QLabel* label : {m_ui->lblSatelliteCogText, m_ui->lblSatelliteSogText, m_ui->lblSatelliteHdopText})
        label->setText(NotShown);
}

// UTC time of day as hours, minutes and seconds, with no date part.
QString CAisConfigurationView::clockText(int64_t seconds)
{
    return Portal::QDt::ConvtFmtDateTimeToStr(seconds, Portal::QDt::TIME_ZONE_UTC, Portal::QDt::DATE_FORMAT_NONE,
                                              Portal::QDt::TIME_FORMAT_HMS, ' ');
}

void CAisConfigurationView::updateSatellitePositionDisp(Unit::SPointG2dD position, Unit::WORLD_POS_FORMAT format)
{
    char latitude[32];
    char longitude[32];
    // Both coordinates are written into their own 32-byte buffers in the chosen world position
    // format.
    StringConvt::formatStrLatLon(latitude, longitude, position.lat, position.lon, format, false);
    m_ui->lblSatelliteLatText->setText(utf8Text(latitude));
    m_ui->lblSatelliteLonText->setText(utf8Text(longitude));
}
