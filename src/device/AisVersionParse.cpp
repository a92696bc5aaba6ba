// The version sentence "$AIVER", as the device answers the probe.
#include "device/CAisSentenceHandle.h"
#include "device/CSentenceFields.h"
#include "device/DeviceFields.h"

#include "codec/sentence/I62FieldReaders.h"
#include "support/Singleton.h"
#include "support/SysDebug.h"

#include <cstring>
#include <limits>

namespace {

// A number as the device's other numbers are read; a field left out or blank gives 0.
template <typename T>
void ReadNumber(const char* field, const char* name, T* value)
{
    *value = 0;
    if (DeviceField::IsBlank(field)
        || DeviceField::ReadNumber(field, std::strlen(field), std::numeric_limits<T>::min(),
                                   std::numeric_limits<T>::max(), value))
        return;
    Pattern::Singleton<SysDebug>::Instance()->dbgPrintf(DBG_WARNING, "parseAIVER", 0,
                                                        "%s not a number in its range, read as 0: %s", name, field);
}

// The checksum's two hexadecimal digits; 0 for any other text.
uint16_t ChecksumOf(const char* field)
{
    uint8_t value = 0;
    return field && std::strlen(field) == 2 && HexStrToHexValue_Byte(field, &value) == 1 ? value : 0;
}

} // namespace

AIVER_S CAisSentenceHandle::parseAIVER(const char* sentence)
{
    AIVER_S version{};
    // Ten fields end at a comma, the eleventh at the "*", the checksum at the CR. A sentence that
    // ends early leaves the fields after it null, and so 0 or empty.
    const CSentenceFields fields(sentence, ",,,,,,,,,,*\r", "parseAIVER");
    DeviceField::CopyField(version.address, fields[0]);
    ReadNumber(fields[1], "total number of sentences", &version.totalSentences);
    ReadNumber(fields[2], "sentence number", &version.sentenceNumber);
    DeviceField::CopyField(version.deviceType, fields[3]);
    DeviceField::CopyField(version.vendorId, fields[4]);
    DeviceField::CopyField(version.uniqueId, fields[5]);
    ReadNumber(fields[6], "serial number", &version.serialNumber);
    ReadNumber(fields[7], "model code", &version.modelCode);
    DeviceField::CopyField(version.modelText, fields[8]);
    DeviceField::CopyField(version.revision, fields[9]);
    DeviceField::CopyField(version.lastText, fields[10]);
    version.checksum = ChecksumOf(fields[11]);
    return version;
}
