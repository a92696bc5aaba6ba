/*
 * Builds the query sentences the transponder is asked, per model, and the value bits their replies
 * bring. querySet always starts with the status item, stops there for the automatic query, and
 * otherwise adds the model's item, the port item, the Q-375's extra queries, the version query and
 * the closing system-data query. replyValues has to match the configuration items and properties
 * querySet adds for the same model.
 */
#include "device/DeviceQueryPlan.h"

#include "device/CSensorConfig.h"
#include "device/DeviceSentences.h"
#include "device/DeviceSettings.h"

namespace DeviceQuery {

namespace {

std::string query(int32_t item)
{
    // CFG_SUB_NONE leaves both sub-item fields empty, so each query asks for the whole item.
    return DeviceSentence::cfgSentence(false, item, CFG_SUB_NONE, 0);
}

} // namespace

int32_t modelSettingsItem(MACHINE_TYPE model)
{
    switch (model) {
    case MACHINE_UNIT_K_42:
        return CFG_ITEM_UNIT_K_42;
    case MACHINE_Q_375:
        return CFG_ITEM_Q_375;
    default:
        return 0;
    }
}

std::vector<std::string> querySet(MACHINE_TYPE model, unsigned short closing, bool automatic)
{
    std::vector<std::string> lines{query(CFG_ITEM_STATUS)};
    // The automatic query stops after the status item.
    if (automatic)
        return lines;
    lines.push_back(query(modelSettingsItem(model)));
    lines.push_back(query(CFG_ITEM_PORTS));
    if (model == MACHINE_Q_375) {
        lines.push_back(DeviceSentence::propertyQuery());
        lines.push_back(query(CFG_ITEM_Q_375_ALR));
    }
    // Nothing on the port says when another device is put behind it: every read asks who
    // answers, so that another device's answer is never taken for the one that was read.
    lines.push_back(DeviceSentence::versionQuery());
    // Goes last because its system-data reply ends the set.
    lines.push_back(DeviceSentence::systemDataQuery(closing));
    return lines;
}

std::vector<std::string> identityQuery()
{
    return {DeviceSentence::versionQuery()};
}

uint32_t replyValues(MACHINE_TYPE model)
{
    using V = CSensorConfig::VALUE;
    // The four port rates, which the port item's reply brings for either model.
    constexpr uint32_t Ports = V::VALUE_NMEA1_OUT_BAUD | V::VALUE_NMEA1_IN_BAUD | V::VALUE_NMEA2_OUT_BAUD
                               | V::VALUE_NMEA2_IN_BAUD;
    switch (model) {
    case MACHINE_UNIT_K_42:
        return Ports | V::VALUE_ALR;
    case MACHINE_Q_375:
        return Ports | V::VALUE_ALR | V::VALUE_NMEA2000_INSTANCE | V::VALUE_MSG27_CHANNEL_A
               | V::VALUE_MSG27_CHANNEL_B;
    default:
        return 0;
    }
}

} // namespace DeviceQuery
