/*
 * Holds the one palette font setting and its scaled sizes. They are set from the arguments at
 * start, then from the Palette_Font INI group when the file exists and that group is enabled.
 * Every change to the base size or zoom goes through setBaseSize or setZoom. These refuse invalid
 * values with a warning and recompute all scaled sizes. writeProfileIni only adds keys that are
 * missing, so values already in the file are kept.
 */
#include "style/QtObjPalette.h"

#include "support/IniValues.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <optional>

namespace {

constexpr int MaxSize = 255;  // sizes are held in one byte

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

QString fontKey(const char* name)
{
    return QStringLiteral("/Palette_Font/%1").arg(QLatin1String(name));
}

void recomputeScaledSizes(PALETTE_FONT& font)
{
    for (int i = 0; i < PALETTE_FONT::ScaledCount; ++i) {
        // Each size is rounded half up and capped at MaxSize. Example: base 12, a factor of 1.5
        // and zoom 1.2 give 21.6 + 0.5 = 22.1, stored as 22. A product of 300 is stored as 255.
        const double scaled = (font.baseSize * PALETTE_FONT::ScaleFactors[i]) * font.zoom + 0.5;
        font.scaledSizes[i] = scaled >= MaxSize ? MaxSize : static_cast<uint8_t>(scaled);
    }
}

void setBaseSize(PALETTE_FONT& font, int size, const char* operation)
{
    // The check runs on the int before the narrowing cast, so 300 is refused rather than wrapping.
    if (size < 0 || size > MaxSize) {
        Log()->dbgPrintf(DBG_WARNING, operation, 0, "Font base size %d refused: outside 0..%d; %d stays", size,
                         MaxSize, font.baseSize);
        return;
    }
    font.baseSize = static_cast<uint8_t>(size);
    recomputeScaledSizes(font);
}

void setZoom(PALETTE_FONT& font, double zoom, const char* operation)
{
    // NaN and infinities are refused as well as negatives. A zoom of 0 is accepted and makes every
    // scaled size 0.
    if (!std::isfinite(zoom) || zoom < 0) {
        // dbgPrintf's own %f would follow the user's decimal comma.
        Log()->dbgPrintf(DBG_WARNING, operation, 0, "Font zoom %s refused: not a number of 0 or more; %s stays",
                         qPrintable(QString::number(zoom)), qPrintable(QString::number(font.zoom)));
        return;
    }
    font.zoom = zoom;
    recomputeScaledSizes(font);
}

} // namespace

PALETTE_FONT& QtObjPalette::font()
{
    // This is a function-local static: one instance, built on the first call and shared by every
    // caller.
    static PALETTE_FONT s_Font;
    return s_Font;
}

void QtObjPalette::initialize(QString iniPath, std::string family, unsigned char baseSize, double zoom)
{
    PALETTE_FONT& setting = font();
    setting.family = std::move(family);
    // The arguments pass the same checks as INI values, so an invalid one keeps the earlier value.
    setBaseSize(setting, baseSize, "initialize");
    setZoom(setting, zoom, "initialize");
    // Checked first: the settings object must not leave a file behind where there was none.
    if (!QFileInfo::exists(iniPath))
        return;
    const QSettings settings(iniPath, QSettings::IniFormat);
    readProfileIni(&settings);
}

void QtObjPalette::readProfileIni(const QSettings* settings)
{
    if (!settings) {
        Log()->dbgPrintf(DBG_WARNING, "readProfileIni", 0, "%s", "No settings to read the font from");
        return;
    }
    const char* const operation = "readProfileIni";
    // The size and zoom are read only when the Enable switch is true. Otherwise the values from
    // initialize stay.
    if (!Portal::Ini::ReadSwitch(*settings, fontKey("Enable"), false, operation))
        return;
    // A size or a zoom that is no number leaves the font as it is; the zoom is single precision.
    PALETTE_FONT& setting = font();
    if (const std::optional<int> size = Portal::Ini::ReadInt(*settings, fontKey("SizeNormal"), setting.baseSize, operation))
        setBaseSize(setting, *size, operation);
    if (const std::optional<double> zoom = Portal::Ini::ReadReal(*settings, fontKey("SizeZoom"), setting.zoom, operation))
        setZoom(setting, static_cast<float>(*zoom), operation);
}

void QtObjPalette::writeProfileIni(QSettings* settings)
{
    if (!settings) {
        Log()->dbgPrintf(DBG_WARNING, "writeProfileIni", 0, "%s", "No settings to complete with the font");
        return;
    }
    const PALETTE_FONT& setting = font();
    const std::pair<const char*, QVariant> values[] = {
        {"Enable", false}, {"SizeNormal", int(setting.baseSize)}, {"SizeZoom", setting.zoom}};
    for (const auto& [name, value] : values) {
        // Existing keys are never overwritten. Enable is written as false, so a newly completed
        // file does not switch on the INI font.
        if (!settings->contains(fontKey(name)))
            settings->setValue(fontKey(name), value);
    }
}
