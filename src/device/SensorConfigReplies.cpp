// The device's replies to configuration and equipment property queries.
#include "device/CSensorConfig.h"
#include "device/CSentenceFields.h"
#include "device/DeviceFields.h"
#include "device/DeviceSettings.h"

#include "codec/sentence/I62Syntax.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Held as int64_t so that one ReadField signature can take the ranges of both signed and unsigned
// 32-bit fields; UInt32Max fits no int32_t.
constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t UInt32Max = std::numeric_limits<uint32_t>::max();

// A configuration value that the device left blank.
constexpr int32_t CfgValueAbsent = 255;
// Ten digit positions are the most that 32-bit sub-items and values can carry.
constexpr int64_t StatusDigitsMax = 10;

SysDebug* Log()
{
    return Pattern::Singleton<SysDebug>::Instance();
}

// Only a reply with status R is taken; a null field or any other first letter refuses the reply.
bool IsStatusR(const char* field)
{
    return field && field[0] == 'R';
}

// A number field: blanks give the default; anything but a number within the range fails.
template <typename T>
bool ReadField(const char* field, int64_t min, int64_t max, T absent, T* value)
{
    // A blank field is no error: it yields the caller's absent value and true, and callers record
    // the blank themselves with DeviceField::IsBlank.
    if (DeviceField::IsBlank(field)) {
        *value = absent;
        return true;
    }
    return DeviceField::ReadNumber(field, std::strlen(field), min, max, value);
}

} // namespace

// Checks the checksum, then dispatches on whichever reply header appears in the sentence.
bool CSensorConfig::updateConfigDataForStd(const char* sentence, MACHINE_TYPE model)
{
    if (!sentence || !DeviceField::HasRightChecksum(sentence))
        return false;
    if (std::strstr(sentence, "$PQLX,R,CFG,")) {
        const CFG_CMD_S cmd = getCFGCommandData(sentence);
        // getCFGCommandData returns a zeroed record for every reply it refuses, and a blank item
        // field also reads as 0, so an id of 0 means there is nothing to apply.
        if (cmd.id != 0)
            applyCFGCommandData(cmd, model);
    } else if (std::strstr(sentence, "$AIEPV,R,AI,")) {
        // takeProperty may receive a zeroed EPV_S from a refused reply; it keeps only the channel
        // A and B properties.
        takeProperty(getEPVData(sentence));
    }
    return false;
}

void CSensorConfig::takeProperty(const EPV_S& epv)
{
    // The channel doubles as the index into m_heldProperties, in the same A-then-B order that
    // judgeHeldProperties uses.
    const int channel = epv.propertyId == EPV_MSG27_CHANNEL_A ? 0 : epv.propertyId == EPV_MSG27_CHANNEL_B ? 1 : -1;
    if (channel < 0)
        return;
    // Another MMSI may be the one this read's system data brings: a first MMSI just written.
    if (isRead(VALUE_MMSI) && epv.uniqueId == mmsi) {
        applyEPVData(epv);
        return;
    }
    // Otherwise the reply waits here until judgeHeldProperties. A later reply for the same unique
    // id replaces the held one, so a channel holds at most one reply per MMSI and at most
    // HeldMmsisMax MMSIs. Once the channel is full, replies for new MMSIs are dropped with a
    // warning.
    std::vector<EPV_S>& held = m_heldProperties[channel];
    const auto same = std::find_if(held.begin(), held.end(),
                                   [&epv](const EPV_S& each) { return each.uniqueId == epv.uniqueId; });
    if (same != held.end())
        *same = epv;
    else if (held.size() < HeldMmsisMax)
        held.push_back(epv);
    else
        Log()->dbgPrintf(DBG_WARNING, "updateConfigDataForStd", 0,
                         "reply of property %u for MMSI %09u dropped: replies of %d other MMSIs await the system data",
                         epv.propertyId, epv.uniqueId, int(HeldMmsisMax));
}

// Settles each held reply once the MMSI read is over. A matching reply is applied and a mismatch
// is only logged. If the MMSI was not read, the channel is marked unsound, because the device
// answered something unknown. Each list is cleared afterwards, so each reply is judged once.
void CSensorConfig::judgeHeldProperties()
{
    // Index 0 is channel A and 1 is channel B, matching the mapping in takeProperty.
    constexpr VALUE Channels[] = {VALUE_MSG27_CHANNEL_A, VALUE_MSG27_CHANNEL_B};
    for (size_t channel = 0; channel < std::size(Channels); ++channel) {
        std::vector<EPV_S>& held = m_heldProperties[channel];
        for (const EPV_S& each : held) {
            if (isRead(VALUE_MMSI) && each.uniqueId == mmsi)
                applyEPVData(each);
            else if (isRead(VALUE_MMSI))
                // Another unit's answer on the same bus, or one addressed to an MMSI the device lost.
                Log()->dbgPrintf(DBG_WARNING, "updateConfigDataForStd", 0,
                                 "reply of property %u for MMSI %09u ignored: the device's MMSI is %09u",
                                 each.propertyId, each.uniqueId, mmsi);
            else {
                Log()->dbgPrintf(DBG_WARNING, "updateConfigDataForStd", 0,
                                 "reply of property %u for MMSI %09u dropped: the device's MMSI could not be read",
                                 each.propertyId, each.uniqueId);
                // The device answered: what it holds is not known.
                markValues(Channels[channel], false);
            }
        }
        held.clear();
    }
}

void CSensorConfig::dropHeldProperties(const char* why)
{
    // Unlike judgeHeldProperties, this marks no value: it logs each held reply with the given
    // reason and clears both channels.
    for (std::vector<EPV_S>& held : m_heldProperties) {
        for (const EPV_S& each : held)
            Log()->dbgPrintf(DBG_WARNING, "updateConfigDataForStd", 0, "reply of property %u for MMSI %09u dropped: %s",
                             each.propertyId, each.uniqueId, why);
        held.clear();
    }
}

CFG_CMD_S CSensorConfig::getCFGCommandData(const char* sentence)
{
    // Stays zeroed and is returned on every refusal, so the caller sees id 0.
    CFG_CMD_S cmd{};
    // "$PQLX", status, "CFG", item, sub-item, value, text.
    const CSentenceFields f(sentence, ",,,,,,*", "getCFGCommandData");
    if (!f.isComplete()) {
        Log()->dbgPrintf(DBG_WARNING, "getCFGCommandData", 0, "reply with missing fields ignored: %s",
                         sentence ? sentence : "");
        return cmd;
    }
    if (!IsStatusR(f[1]))
        return cmd;
    // Parsed into a separate record so that a reply refused halfway never returns partly filled
    // fields.
    CFG_CMD_S read{};
    // A blank item or sub-item reads as 0. A blank value reads as CfgValueAbsent (255), and
    // valueBlank below keeps that 255 from being taken as reported.
    if (!ReadField(f[3], Int32Min, Int32Max, 0, &read.id) || !ReadField(f[4], Int32Min, Int32Max, 0, &read.subId) ||
        !ReadField(f[5], Int32Min, Int32Max, CfgValueAbsent, &read.value)) {
        Log()->dbgPrintf(DBG_WARNING, "getCFGCommandData", 0,
                         "reply with a field that is no number in its range ignored: %s", sentence);
        return cmd;
    }
    read.valueBlank = DeviceField::IsBlank(f[5]);
    // The text field carries the digit count that applyStatusFlags needs for CFG_ITEM_STATUS.
    DeviceField::CopyField(read.text, f[6]);
    return read;
}

void CSensorConfig::applyCFGCommandData(const CFG_CMD_S& cmd, MACHINE_TYPE model)
{
    const bool unitK42 = model == MACHINE_UNIT_K_42;
    const bool q375 = model == MACHINE_Q_375;
    // A value that Program Device would write back otherwise than the device reported it, or
    // one the device left blank, is set as ever but not taken as read. convBaudRateValue logs a
    // baud code itself.
    const bool given = !cmd.valueBlank;
    // Marks the values sound or unsound and logs why a value was refused; a blank takes precedence
    // over the value in the message.
    const auto judge = [this, &cmd](uint32_t values, bool sound) {
        markValues(values, sound);
        if (cmd.valueBlank)
            Log()->dbgPrintf(DBG_WARNING, "applyCFGCommandData", 0, "value of CFG %d,%d refused: left blank", cmd.id,
                             cmd.subId);
        else if (!sound)
            Log()->dbgPrintf(DBG_WARNING, "applyCFGCommandData", 0, "value of CFG %d,%d refused: %d", cmd.id,
                             cmd.subId, cmd.value);
    };
    // Only 0 and 1 are sound alarm values, and only when the value was not blank.
    const bool alrSound = given && (cmd.value == 0 || cmd.value == 1);
    // A code within BAUD_OF_CODE is sound; any other code still gets convBaudRateValue's fallback
    // rate but is marked unsound here.
    const bool baudSound = given && cmd.value >= 0 && cmd.value < static_cast<int>(BAUD_CODE_COUNT);
    switch (cmd.id) {
    case CFG_ITEM_UNIT_K_42:
        if (cmd.subId == CFG_SUB_ALR_UNIT_K_42) {
            // Inverted: a reported 0 sets alrOutput to 1, and any other value sets it to 0. For
            // example, 1 gives 0 and is sound, while 5 also gives 0 but is refused.
            alrOutput = cmd.value == 0 ? 1 : 0;
            judge(VALUE_ALR, alrSound);
        }
        break;
    case CFG_ITEM_Q_375_ALR:
        if (cmd.subId == CFG_SUB_ALR_Q_375 && q375) {
            alrOutput = cmd.value == 0 ? 1 : 0;
            judge(VALUE_ALR, alrSound);
        }
        break;
    case CFG_ITEM_PORTS:
        if (unitK42 && cmd.subId == CFG_SUB_NMEA1_OUT_BAUD) {
            nmea1OutBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA1_OUT_BAUD, baudSound);
        } else if (unitK42 && cmd.subId == CFG_SUB_NMEA1_IN_BAUD) {
            nmea1InBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA1_IN_BAUD, baudSound);
        } else if (unitK42 && cmd.subId == CFG_SUB_NMEA2_OUT_BAUD) {
            nmea2OutBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA2_OUT_BAUD, baudSound);
        } else if (unitK42 && cmd.subId == CFG_SUB_NMEA2_IN_BAUD) {
            nmea2InBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA2_IN_BAUD, baudSound);
        } else if (q375 && cmd.subId == CFG_SUB_Q_375_PORT_1_BAUD) {
            // The Q 375 reports one rate per port, so the in and out fields both take it and both
            // are marked.
            nmea1OutBaud = nmea1InBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA1_OUT_BAUD | VALUE_NMEA1_IN_BAUD, baudSound);
        } else if (q375 && cmd.subId == CFG_SUB_Q_375_PORT_2_BAUD) {
            nmea2OutBaud = nmea2InBaud = convBaudRateValue(cmd.value);
            markValues(VALUE_NMEA2_OUT_BAUD | VALUE_NMEA2_IN_BAUD, baudSound);
        } else if (q375 && cmd.subId == CFG_SUB_NMEA2000_INSTANCE) {
            // A blank value or one outside 0..NMEA2000_INSTANCE_MAX is stored as 0 and marked
            // unsound.
            const bool sound = given && cmd.value >= 0 && cmd.value <= NMEA2000_INSTANCE_MAX;
            nmea2000Instance = sound ? cmd.value : 0;
            judge(VALUE_NMEA2000_INSTANCE, sound);
        }
        break;
    case CFG_ITEM_Q_375:
        if (cmd.subId == CFG_SUB_WIFI_MODULE)
            wifiModule = cmd.value == 1;
        break;
    case CFG_ITEM_STATUS:
        applyStatusFlags(cmd);
        break;
    default:
        break;
    }
}

// The text gives n; position k of the n-digit sub-item names a slot, position k of the n-digit
// value is its new value.
void CSensorConfig::applyStatusFlags(const CFG_CMD_S& cmd)
{
    int64_t positions = 0;
    // Accepts 0 to 10 positions. With 0 positions no flag changes, but statusReplies still counts
    // the reply.
    if (!DeviceField::ReadNumber(cmd.text, strnlen(cmd.text, sizeof cmd.text), 0, StatusDigitsMax, &positions)) {
        Log()->dbgPrintf(DBG_WARNING, "applyCFGCommandData", 0,
                         "CFG 8117 ignored: digit positions \"%s\" are not a number from 0 to %d", cmd.text,
                         static_cast<int>(StatusDigitsMax));
        return;
    }
    int64_t divisor = 1;
    // divisor becomes 10^(n-1), at most 10^9 for ten positions.
    for (int64_t i = 1; i < positions; ++i)
        divisor *= 10;
    int64_t slotDigits = cmd.subId;
    int64_t valueDigits = cmd.value;
    // Example: text "3", sub-item 123, value 101. Position 1 gives slot 1 = 1, position 2 gives
    // slot 2 = 0, and position 3 gives slot 3 = 1.
    for (int64_t i = 0; i < positions; ++i) {
        const int64_t slot = slotDigits / divisor;
        const int64_t digit = valueDigits / divisor;
        // A slot outside 0..StatusSlots-1 is skipped, but its digits are still removed below so
        // that later positions stay aligned.
        if (slot >= 0 && slot < StatusSlots)
            statusFlags[slot] = static_cast<int32_t>(digit);
        slotDigits -= slot * divisor;
        valueDigits -= digit * divisor;
        divisor /= 10;
    }
    ++statusReplies;
}

EPV_S CSensorConfig::getEPVData(const char* sentence)
{
    EPV_S epv{};
    // Returns a zeroed record when the sentence is null or the delimiter check fails.
    if (!sentence || !I62_CalFieldDelimiter(sentence, 5))
        return epv;
    // "$AIEPV", status, "AI", unique id, property, value.
    const CSentenceFields f(sentence, ",,,,,*", "getEPVData");
    if (!f.isComplete() || !IsStatusR(f[1]))
        return epv;
    EPV_S read{};
    // All three fields are read as unsigned 32-bit numbers. A blank value reads as 0, and
    // valueBlank records that it was blank.
    if (!ReadField(f[3], 0, UInt32Max, 0u, &read.uniqueId) || !ReadField(f[4], 0, UInt32Max, 0u, &read.propertyId) ||
        !ReadField(f[5], 0, UInt32Max, 0u, &read.value)) {
        Log()->dbgPrintf(DBG_WARNING, "getEPVData", 0, "reply with a field that is no number in its range ignored: %s",
                         sentence);
        return epv;
    }
    read.valueBlank = DeviceField::IsBlank(f[5]);
    return read;
}

void CSensorConfig::applyEPVData(const EPV_S& epv)
{
    // A value above Int32Max is still stored into the int32_t field, but it is marked unsound.
    const bool sound = !epv.valueBlank && epv.value <= uint32_t(Int32Max);
    if (epv.propertyId == EPV_MSG27_CHANNEL_A) {
        lrChannel1 = static_cast<int32_t>(epv.value);
        markValues(VALUE_MSG27_CHANNEL_A, sound);
    } else if (epv.propertyId == EPV_MSG27_CHANNEL_B) {
        lrChannel2 = static_cast<int32_t>(epv.value);
        markValues(VALUE_MSG27_CHANNEL_B, sound);
    } else {
        // Any other property changes nothing and logs nothing.
        return;
    }
    if (epv.valueBlank)
        Log()->dbgPrintf(DBG_WARNING, "applyEPVData", 0, "value of property %u refused: left blank", epv.propertyId);
    else if (!sound)
        Log()->dbgPrintf(DBG_WARNING, "applyEPVData", 0, "value of property %u refused: %u", epv.propertyId,
                         epv.value);
}

int32_t CSensorConfig::convBaudRateValue(int code)
{
    // The code indexes BAUD_OF_CODE directly. Any other code is logged and gives 115200, which is
    // why callers judge soundness themselves.
    if (code >= 0 && code < static_cast<int>(BAUD_CODE_COUNT))
        return BAUD_OF_CODE[code];
    Log()->dbgPrintf(DBG_WARNING, "convBaudRateValue", 0, "Baud Value = %d", code);
    return 115200;
}
