/*
 * Reads and writes the environment settings in the Env_Setting group of a QSettings profile.
 * Reading builds a fresh SEnvSetting and replaces m_setting only at its end, so a null settings
 * pointer leaves the held values as they were. Writing only adds keys the profile lacks, and never
 * overwrites one already there.
 */
#include "mainwindow/environment/CEnvironmentSetup.h"

#include "support/IniValues.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <QSettings>

namespace {

// Builds the full key: "DebugMode" becomes /Env_Setting/DebugMode.
QString envKey(const char* name)
{
    return QStringLiteral("/Env_Setting/%1").arg(QLatin1String(name));
}

void warnNoSettings(const char* operation)
{
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, operation, 0, "%s",
                                                         "No settings for the environment");
}

} // namespace

void CEnvironmentSetup::readProfileIni(const QSettings* settings)
{
    if (!settings) {
        warnNoSettings("readProfileIni");
        return;
    }
    SEnvSetting setting;
    setting.debugMode = Portal::Ini::ReadSwitch(*settings, envKey("DebugMode"), false, "readProfileIni");
    // A text that is no number reads as 0, as does an index the port cannot use.
    const int baudIndex = Portal::Ini::ReadInt(*settings, envKey("DefaultBaudRate"), 0, "readProfileIni").value_or(0);
    // An index outside 0 to BaudIndexCount - 1, such as -1 or BaudIndexCount itself, falls back to
    // index 0.
    setting.defaultBaudRate = (baudIndex >= 0 && baudIndex < BaudIndexCount) ? baudIndex : 0;
    m_setting = setting;
}

void CEnvironmentSetup::writeProfileIni(QSettings* settings) const
{
    if (!settings) {
        warnNoSettings("writeProfileIni");
        return;
    }
    const std::pair<const char*, QVariant> values[] = {{"DebugMode", m_setting.debugMode},
                                                       {"DefaultBaudRate", m_setting.defaultBaudRate}};
    for (const auto& [name, value] : values) {
        if (!settings->contains(envKey(name)))
            settings->setValue(envKey(name), value);
    }
}
