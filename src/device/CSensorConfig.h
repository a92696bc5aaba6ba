#pragma once

#include "device/DeviceTypes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One "$PQLX,R,CFG," reply.
struct CFG_CMD_S
{
    static constexpr size_t TextRoom = 100;

    int32_t id;
    int32_t subId;
    int32_t value;
    char text[TextRoom]; // cut to 99 characters
    // The value field held only blanks: value is 255 then, and nothing is read from it.
    bool valueBlank = false;
};

// One "$AIEPV,R,AI," reply.
struct EPV_S
{
    uint32_t uniqueId; // the MMSI
    uint32_t propertyId;
    uint32_t value;
    // The value field held only blanks: value is 0 then, and nothing is read from it.
    bool valueBlank = false;
};

// The transponder's configuration as the program knows it: a plain record, copied by value,
// with the parsers that fill it from the device's system-data text and its replies. Constructed
// with every field 0 and every text empty, the CFG 8117 slots -1. Text fields always end in a NUL
// within their width.
class CSensorConfig
{
public:
    static constexpr int StatusSlots = 5;
    static constexpr int32_t StatusNotReported = -1;
    // The values the device reports, by dump key, configuration item or equipment property, as
    // bits of refusedValues and readValues.
    enum VALUE : uint32_t
    {
        VALUE_MMSI = 1u << 0,
        VALUE_SHIP_NAME = 1u << 1,
        VALUE_CALL_SIGN = 1u << 2,
        VALUE_SHIP_TYPE = 1u << 3,
        VALUE_DIM_A = 1u << 4,
        VALUE_DIM_B = 1u << 5,
        VALUE_DIM_C = 1u << 6,
        VALUE_DIM_D = 1u << 7,
        VALUE_SERIAL_NUMBER = 1u << 8,
        VALUE_FIRMWARE = 1u << 9,
        VALUE_DSC_MONITOR = 1u << 10,
        VALUE_FW_VERSION = 1u << 11,
        VALUE_WIFI_MODULE = 1u << 12,
        VALUE_GPS_ON = 1u << 13,
        VALUE_MULTIPLE_BAUD_RATE = 1u << 14,
        VALUE_GPS_UPDATE_RATE = 1u << 15,
        VALUE_GPS_DYN_MODEL = 1u << 16,
        VALUE_ALR = 1u << 17,
        VALUE_NMEA1_OUT_BAUD = 1u << 18,
        VALUE_NMEA1_IN_BAUD = 1u << 19,
        VALUE_NMEA2_OUT_BAUD = 1u << 20,
        VALUE_NMEA2_IN_BAUD = 1u << 21,
        VALUE_NMEA2000_INSTANCE = 1u << 22,
        VALUE_MSG27_CHANNEL_A = 1u << 23,
        VALUE_MSG27_CHANNEL_B = 1u << 24,
    };
    // Every VALUE bit: up to the last one's.
    static constexpr uint32_t AllValues = (uint32_t(VALUE_MSG27_CHANNEL_B) << 1) - 1;
    // The values the system-data text carries: up to the GPS dynamic model's.
    static constexpr uint32_t DumpValues = (uint32_t(VALUE_GPS_DYN_MODEL) << 1) - 1;
    // The CFG 8117 slots that the Diagnostics page reads; 1 means the condition is present.
    enum STATUS_SLOT
    {
        STATUS_POWER_OK = 1,
        STATUS_TX_TIMEOUT = 2,
        STATUS_ERROR = 3,
        STATUS_SILENT_MODE = 4,
    };

    // As constructed, except that the CFG 8117 slots and their count of replies keep their values.
    void initial();
    void assign(const CSensorConfig* other);
    // Back to not reported: the CFG 8117 slots, MMSI present, serial number and firmware (and
    // their refusals).
    void initDiagnoseInfo();

    // One line of the system-data text, of any length; true when it is the text's end line.
    // A line is its label and its value to the line's end. The label runs to where the value
    // begins: the first ":(" or "]=", or the first ":" after the firmware's key. Its key ends
    // it, as a whole word after any words of the device's own ("Vessel Name:(", "VHF DSC
    // Monitor:("); text inside a value is never a key, and a label without a key known is
    // logged once a read. A sentence is no line of it. A bracketed value runs to the last
    // ")" of its line, a number is read as the replies read one (blanks around it, a sign). The
    // end marker may stand among words of the device's own. A value that is not what its key
    // promises is refused with a log line: a number with other characters or outside its
    // range, a text without its end, longer than its field or holding a control character. A
    // refused text or MMSI is cleared, a refused number keeps its last value; either is marked
    // until the key brings a sound value. A key that one text prints under two labels ("Ship
    // Name:(", "Model Name:(") is refused until the text ends: which is the key's is not known.
    // The GPS update rate is judged with the GPS switch of the same text once it has ended,
    // never with an earlier one.
    bool updateConfigData(const char* line);
    // Whether the line is one of the system-data text that starts a new text: the first after
    // an end, or one whose key the text in progress has had already under the same label,
    // unless it is the line before it again, doubled. An end line starts none.
    [[nodiscard]] bool beginsDump(const char* line) const;
    // Whether the line is one of the system data: a key known in its label, or its end.
    [[nodiscard]] static bool isSystemDataLine(const char* line);
    // Whether the line is one of the system-data text under way: a line under a label, known
    // or not, while a text has begun and not ended. A line without a label is not.
    [[nodiscard]] bool continuesDump(const char* line) const;
    // What the last text that ended said, key by key, as a digest: the same text again gives the
    // same however its lines were ended or padded, a line doubled or one of no key put among them.
    [[nodiscard]] size_t endedTextDigest() const { return m_endedText; }
    // Property replies held for the device's MMSI are dropped: they came before a read began.
    void dropHeldProperties(const char* why);
    // Refused, or awaited by a read that has not brought it soundly: not available.
    bool isRefused(VALUE value) const { return (refusedValues & value) != 0; }
    // Whether every one of the values (VALUE bits) holds what the device reported; on a record
    // that the page wrote, also what the user chose there.
    bool isRead(uint32_t values) const { return (readValues & values) == values; }
    // Marks the values (VALUE bits) read, or refused and so not read; either way reported.
    void markValues(uint32_t values, bool sound);
    // A read awaits the values (VALUE bits): refused, without a log line, and not reported
    // until the device brings them again, soundly or not.
    void awaitValues(uint32_t values);
    // The values (VALUE bits) no longer count as read, without a refusal: their fields were
    // cleared without a value in their place.
    void forgetValues(uint32_t values) { readValues &= ~values; }
    // A "$PQLX" or "$AIEPV" sentence with a right checksum: its configuration item or equipment
    // property is applied. A blank value, an ALR value but 0 or 1, a baud code without a rate,
    // an instance outside 0 to 255 and a Message 27 channel past 31 bits are refused, though set
    // as before. A property reply counts only for the device's own MMSI: one for another MMSI,
    // or that comes before the MMSI is read, is held for the MMSI of the system data that
    // follows, and dropped at its end. Always false.
    bool updateConfigDataForStd(const char* sentence, MACHINE_TYPE model);

    // All zero (item 0, applied nowhere) when the reply is not of status "R", lacks fields or
    // holds a number outside its range.
    static CFG_CMD_S getCFGCommandData(const char* sentence);
    void applyCFGCommandData(const CFG_CMD_S& cmd, MACHINE_TYPE model);
    // All zero (property 0) unless the reply is of status "R" with exactly five commas and
    // numbers within 32 bits.
    static EPV_S getEPVData(const char* sentence);
    void applyEPVData(const EPV_S& epv);
    // The bits per second of a device baud code; an unknown code is logged and gives 115200.
    static int32_t convBaudRateValue(int code);

    // Whether the fields that the Configuration page shows differ: all but the CFG 8117 slots
    // and MMSI present, the ALR setting only as zero or not; the refusals count.
    bool differsOnPage(const CSensorConfig& other) const;
    // Every field, every byte of the texts included.
    bool operator==(const CSensorConfig& other) const;
    bool operator!=(const CSensorConfig& other) const { return !(*this == other); }

    int32_t alrOutput = 0; // 1 when the device reports 0 for its ALR item
    uint32_t mmsi = 0;
    char shipName[23] = {};
    char callSign[9] = {};
    int32_t shipType = 0;
    int32_t dimA = 0; // GPS antenna position, metres
    int32_t dimB = 0;
    int32_t dimC = 0;
    int32_t dimD = 0;
    char serialNumber[16] = {};
    char firmware[25] = {};
    bool gpsOn = false;
    char dscMonitor[2] = {}; // "1" on
    int32_t lrChannel1 = 0;   // Message 27 channel A, equipment property 109
    int32_t lrChannel2 = 0;   // Message 27 channel B, equipment property 110
    int32_t nmea1OutBaud = 0; // bits per second
    int32_t nmea1InBaud = 0;
    int32_t nmea2OutBaud = 0;
    int32_t nmea2InBaud = 0;
    int32_t nmea2000Instance = 0; // 0 to 255
    char fwVersion[26] = {};
    bool wifiModule = false;
    int32_t multipleBaudRate = 0;
    int32_t gpsUpdateRate = 0; // 0 while the GPS is off
    int32_t gpsDynModel = 0;
    bool gpsOnCopy = false;
    int32_t statusFlags[StatusSlots] = {StatusNotReported, StatusNotReported, StatusNotReported, StatusNotReported,
                                        StatusNotReported};
    // Sound status replies taken into the slots: each counts, whether it changed a slot or not.
    uint32_t statusReplies = 0;
    bool mmsiValid = false;
    uint32_t refusedValues = 0; // VALUE bits
    // VALUE bits: none until the device reports them, so nothing of an earlier device or a
    // construction default passes for the device's value.
    uint32_t readValues = 0;
    // The values a reply or a system-data line brought since they were last awaited.
    uint32_t reportedValues = 0;

private:
    // The system-data text in progress: whether one is, the keys it brought (bits by key), and
    // the GPS values judged together at its end.
    struct SDumpProgress
    {
        bool open = false;
        std::optional<bool> gpsOn;
        bool gpsRateSeen = false;
        std::optional<int32_t> gpsRate;
        // The line before, as its key and value: the same line again continues the text.
        int lastKey = -1;
        std::string lastValue;
        // The label each key came under first, and the keys (bits by key) that came under two.
        std::map<int, std::string> labels;
        uint32_t twoLabels = 0;
        // Its keys and values so far, as a digest.
        size_t said = 0;
    };

    void applyStatusFlags(const CFG_CMD_S& cmd);
    void noteUnknownLabel(const char* line, size_t labelLength, size_t lineLength);
    void endDump();
    // The values of a key that the text printed under two labels: refused until its end.
    void dropDumpValues(int key);
    void judgeGpsRate(const SDumpProgress& dump);
    // A Message 27 channel reply, by the device's MMSI.
    void takeProperty(const EPV_S& epv);
    void judgeHeldProperties();

    // Whether the key and value are those of the line before, sent again.
    [[nodiscard]] bool doublesLastLine(int key, const char* value, size_t length) const;

    SDumpProgress m_dump;
    size_t m_endedText = 0;
    // The labels without a key known logged since the last end line, so many at most.
    static constexpr size_t UnknownLabelsNoted = 16;
    std::vector<std::string> m_unknownLabels;
    // Replies that await the MMSI of the system data: of each Message 27 channel the last one
    // per MMSI, as another unit on the same bus may answer too, for so many MMSIs.
    static constexpr size_t HeldMmsisMax = 4;
    std::vector<EPV_S> m_heldProperties[2];
};
