/*
 * Parses the GNSS sentences into the matching member of the record's data union. Each parser
 * checks the sentence's comma count with I62_CalFieldDelimiter to pick one of its forms, then
 * skips the address field. It walks the fields in sentence order with I62_NextField and reads the
 * final one with I62_LastField. I62_NextField takes no argument, so the reader keeps its position
 * between calls, and the reads must follow the field order without skipping any. Empty fields take
 * the I62_ABSENT markers or a blank, and a wrong field count or an out-of-range number returns
 * false, sometimes after some fields were already written.
 */
#include "codec/families/I62Gnss.h"

#include "codec/sentence/I62FieldReaders.h"
#include "codec/sentence/I62FieldValue.h"
#include "codec/sentence/I62Number.h"
#include "codec/sentence/I62Syntax.h"

#include <cmath>
#include <cstring>

namespace {

// Default for an empty single-character field, so such fields read as a space rather than the 128
// marker.
constexpr uint8_t BLANK = ' ';
// A field that a shorter form of a sentence does not carry.
constexpr uint8_t NOT_CARRIED = I62_ABSENT_U8;
// The satellites-in-use field of GGA has two digits; receivers of several systems use more than 12.
constexpr int64_t GGA_MAX_SATELLITES = 99;

bool isHdopOutOfRange(float hdop)
{
    // The empty marker passes the test; an HDOP read below 0 or above 99.9 refuses the GGA or GNS
    // sentence.
    return hdop != I62_ABSENT_FLOAT && (hdop < 0.0f || hdop > 99.9f);
}

// The first two characters of a field; a character the field lacks reads as the blank.
void twoCharacters(uint8_t (&out)[2], const char* field)
{
    // An empty field gives two blanks, A gives A and a blank, and AN gives A and N; characters
    // past the second are dropped.
    const bool empty = I62_IsEmptyField(field);
    out[0] = empty ? BLANK : static_cast<uint8_t>(field[0]);
    out[1] = empty || field[1] == '\0' ? BLANK : static_cast<uint8_t>(field[1]);
}

// A GNSS system or signal identifier of the longer sentence forms: one hexadecimal number of a
// byte at most, 128 when empty. False for a field that is no such number: a longer one would be
// kept as its last two digits.
bool readIdentifier(const char* field, uint8_t& identifier)
{
    // strnlen caps the scan at three characters, so 1A (26) goes on to conversion while 1A3 is
    // refused first. An empty field keeps 128 and succeeds.
    constexpr size_t ByteDigits = 2;
    identifier = NOT_CARRIED;
    return I62_IsEmptyField(field)
           || (strnlen(field, ByteDigits + 1) <= ByteDigits && HexStrToHexValue_Byte(field, &identifier) == 1);
}

// A number field read whole: the marker when empty; false for a number outside [min, max],
// which a narrower field would keep as another number (257 as 1).
template <typename T>
bool readWhole(const char* field, int64_t min, int64_t max, T absent, T& out)
{
    // The marker is set first, so an empty field and a refused number both leave it in place. For
    // a uint8_t field with max 255, 42 is kept while 300 returns false.
    out = absent;
    if (I62_IsEmptyField(field))
        return true;
    const int64_t read = I62_FieldInt(field, 0);
    if (read < min || read > max)
        return false;
    out = static_cast<T>(read);
    return true;
}

// A satellite number: NMEA numbers run past a byte (Galileo 301, BeiDou 401). 128 when empty.
bool readSatellite(const char* field, uint16_t& number)
{
    // The range is the whole of uint16_t, so only numbers below 0 or above 65535 are refused.
    return readWhole(field, 0, UINT16_MAX, uint16_t(I62_ABSENT_U8), number);
}

// A local zone of ZDA: -13 to 13 hours, the negative ones kept as their byte (243 to 255).
constexpr int64_t ZDA_MAX_ZONE_HOURS = 13;
constexpr int64_t ZDA_MAX_ZONE_MINUTES = 59;

// The next field, or the last one, which ends at the checksum.
const char* fieldOrLast(bool last)
{
    // I62_LastField is used for the final field so that reading stops at the checksum.
    return last ? I62_LastField() : I62_NextField();
}

// A coordinate offset of DTM; 0 when empty, negated by the hemisphere field that follows.
double readOffset(const char* field, const char* negative)
{
    // An empty field gives 0, and so does a read that is not finite.
    const double read = I62_IsEmptyField(field) ? 0.0 : I62_Atof(field);
    const double value = std::isfinite(read) ? read : 0.0;
    // The hemisphere field is consumed here, so the caller's next I62_NextField reads the field
    // after it; 1.5 followed by S gives -1.5.
    const char* hemisphere = I62_NextField();
    return hemisphere && std::strcmp(hemisphere, negative) == 0 ? -value : value;
}

bool parseGll(char* sentence, I61162_Data_Structure* record, bool withMode)
{
    I62_GLL_DATA& f = record->data.gll;
    // With the mode field there are 7 fields after the address: latitude, N/S, longitude, E/W,
    // time, status, mode. I62_GetDegree reads the four position fields and hands on the time
    // field.
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_GetDegree(I62_NextField(), &f.position), &f.utcTime);
    if (withMode) {
        f.status = I62_FieldChar(I62_NextField(), BLANK);
        f.modeIndicator = I62_FieldChar(I62_LastField(), BLANK);
    } else {
        f.status = I62_FieldChar(I62_LastField(), BLANK);
        f.modeIndicator = NOT_CARRIED;
    }
    return true;
}

bool parseRmc(char* sentence, I61162_Data_Structure* record, int commas)
{
    // 11 commas is the form ending at the variation direction; 12 adds the mode and 13 adds the
    // navigation status. The count chosen by the caller is checked again here.
    if (!I62_CalFieldDelimiter(sentence, commas))
        return false;
    I62_RMC_DATA& f = record->data.rmc;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    f.status = I62_FieldChar(I62_NextField(), BLANK);
    // I62_GetDegree consumes the four position fields and returns the speed field after them;
    // I62_GetDate likewise returns the variation field.
    f.sog = I62_FieldFloat(I62_GetDegree(I62_NextField(), &f.position), I62_ABSENT_FLOAT);
    f.cog = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.magVariation = I62_FieldFloat(I62_GetDate(I62_NextField(), &f.date), I62_ABSENT_FLOAT);
    // The later fields are marked not carried first, so each shorter form returns with them still
    // marked.
    f.modeIndicator = NOT_CARRIED;
    f.navStatus = NOT_CARRIED;
    if (commas == 11) {
        f.variationDirection = I62_FieldChar(I62_LastField(), I62_ABSENT_U8);
        return true;
    }
    f.variationDirection = I62_FieldChar(I62_NextField(), I62_ABSENT_U8);
    if (commas == 12) {
        f.modeIndicator = I62_FieldChar(I62_LastField(), BLANK);
        return true;
    }
    f.modeIndicator = I62_FieldChar(I62_NextField(), BLANK);
    f.navStatus = I62_FieldChar(I62_LastField(), BLANK);
    return true;
}

bool parseGns(char* sentence, I61162_Data_Structure* record, bool withNavStatus)
{
    // 12 fields end at the station id, and 13 add the navigation status.
    if (!I62_CalFieldDelimiter(sentence, withNavStatus ? 13 : 12))
        return false;
    I62_GNS_DATA& f = record->data.gns;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    twoCharacters(f.modeIndicator, I62_GetDegree(I62_NextField(), &f.position));
    // The satellite count is kept as its first two characters of text: 08 gives 0 and 8, and 123
    // gives 1 and 2.
    twoCharacters(f.satellitesInUse, I62_NextField());
    f.navStatus = NOT_CARRIED;
    f.hdop = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    // A refused HDOP returns with only the fields read so far written.
    if (isHdopOutOfRange(f.hdop))
        return false;
    f.altitude = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.geoidalSeparation = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.diffAge = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    if (!withNavStatus) {
        f.diffStation = I62_FieldFloat(I62_LastField(), I62_ABSENT_FLOAT);
        return true;
    }
    f.diffStation = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.navStatus = I62_FieldChar(I62_LastField(), BLANK);
    return true;
}

bool parseVtg(char* sentence, I61162_Data_Structure* record, bool withMode)
{
    I62_VTG_DATA& f = record->data.vtg;
    I62_SkipAddressField(sentence);
    // Each value is followed by its unit mark (T, M, N, K), and the pointer tables let one loop
    // read the four pairs.
    float* const values[] = {&f.cogTrue, &f.cogMagnetic, &f.sogKnots, &f.sogKmh};
    uint8_t* const marks[] = {&f.trueMark, &f.magneticMark, &f.knotsMark, &f.kmhMark};
    for (int i = 0; i < 4; ++i) {
        *values[i] = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
        const bool lastField = i == 3 && !withMode;
        const char* mark = lastField ? I62_LastField() : I62_NextField();
        *marks[i] = I62_FieldChar(mark, I62_ABSENT_U8);
        // A mark longer than one character, such as KM, refuses the sentence.
        if (I62_IsLongerThanChar(mark))
            return false;
    }
    f.modeIndicator = withMode ? I62_FieldChar(I62_LastField(), BLANK) : NOT_CARRIED;
    return true;
}

} // namespace

bool I62_FMT_GGA(char* sentence, I61162_Data_Structure* record)
{
    // GGA has 14 fields after the address: time, four position fields, quality, satellites, HDOP,
    // altitude and its unit, separation and its unit, differential age and station.
    if (!I62_CalFieldDelimiter(sentence, 14))
        return false;
    I62_GGA_DATA& f = record->data.gga;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    if (!readWhole(I62_GetDegree(I62_NextField(), &f.position), 0, UINT8_MAX, I62_ABSENT_U8, f.quality))
        return false;
    const int64_t satellites = I62_FieldInt(I62_NextField(), I62_ABSENT_U8);
    // The default is the 128 marker, so an empty field passes this test; 0 to 99 are accepted.
    if (satellites != I62_ABSENT_U8 && (satellites < 0 || satellites > GGA_MAX_SATELLITES))
        return false;
    f.satellitesInUse = static_cast<uint8_t>(satellites);
    f.hdop = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    if (isHdopOutOfRange(f.hdop))
        return false;
    f.altitude = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.altitudeUnit = I62_FieldChar(I62_NextField(), BLANK);
    f.geoidalSeparation = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.separationUnit = I62_FieldChar(I62_NextField(), BLANK);
    f.diffAge = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    const char* station = I62_LastField();
    // An empty station is -1. The test keeps the low 16 bits, so 0 to 1023 pass, -1 passes as
    // 0xFFFF, and 1024 is refused.
    f.diffStation = I62_IsEmptyField(station) ? -1 : I62_Atoi(station);
    const uint16_t low = static_cast<uint16_t>(f.diffStation);
    return low < 1024 || low == 0xFFFF;
}

bool I62_FMT_GLL(char* sentence, I61162_Data_Structure* record)
{
    if (I62_CalFieldDelimiter(sentence, 7))
        return parseGll(sentence, record, true);
    if (I62_CalFieldDelimiter(sentence, 6))
        return parseGll(sentence, record, false);
    return false;
}

bool RMC_ParseProc(char* sentence, I61162_Data_Structure* record)
{
    // 13 commas go to the navigation-status form and 12 to the mode form. Any other count goes to
    // the shortest form, which refuses it unless it has 11.
    if (I62_CalFieldDelimiter(sentence, 13))
        return I62_FMT_RMC_Add_NavStatus(sentence, record);
    if (I62_CalFieldDelimiter(sentence, 12))
        return I62_FMT_RMC(sentence, record);
    return I62_FMT_RMC_Lack_ModeIndicator(sentence, record);
}

bool I62_FMT_RMC_Add_NavStatus(char* sentence, I61162_Data_Structure* record)
{
    return parseRmc(sentence, record, 13);
}

bool I62_FMT_RMC(char* sentence, I61162_Data_Structure* record)
{
    return parseRmc(sentence, record, 12);
}

bool I62_FMT_RMC_Lack_ModeIndicator(char* sentence, I61162_Data_Structure* record)
{
    return parseRmc(sentence, record, 11);
}

bool GNS_ParseProc(char* sentence, I61162_Data_Structure* record)
{
    // Any count other than 13 is handed to the 12-field form, which checks its own count.
    if (I62_CalFieldDelimiter(sentence, 13))
        return I62_FMT_GNS_Add_NavStatus(sentence, record);
    return I62_FMT_GNS(sentence, record);
}

bool I62_FMT_GNS_Add_NavStatus(char* sentence, I61162_Data_Structure* record)
{
    return parseGns(sentence, record, true);
}

bool I62_FMT_GNS(char* sentence, I61162_Data_Structure* record)
{
    return parseGns(sentence, record, false);
}

bool I62_FMT_GSA(char* sentence, I61162_Data_Structure* record)
{
    // 17 fields are the mode, fix type, twelve satellites and three DOP values; 18 add the system
    // identifier.
    const bool withSystem = I62_CalFieldDelimiter(sentence, 18);
    if (!withSystem && !I62_CalFieldDelimiter(sentence, 17))
        return false;
    I62_GSA_DATA& f = record->data.gsa;
    I62_SkipAddressField(sentence);
    f.mode = I62_FieldChar(I62_NextField(), BLANK);
    // An empty fix type reads as 0.
    if (!readWhole(I62_NextField(), 0, UINT8_MAX, uint8_t(0), f.fixType))
        return false;
    f.satellitesGiven = 0;
    for (int i = 0; i < I62_GSA_SATELLITES; ++i) {
        const char* field = I62_NextField();
        if (!readSatellite(field, f.satellites[i]))
            return false;
        // Only a field with text sets its bit, so a satellite written as 128 is told apart from an
        // empty one.
        if (!I62_IsEmptyField(field))
            f.satellitesGiven = static_cast<uint16_t>(f.satellitesGiven | 1u << i);
    }
    f.pdop = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.hdop = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    // Without the system identifier, VDOP is the last field.
    f.vdop = I62_FieldFloat(fieldOrLast(!withSystem), I62_ABSENT_FLOAT);
    f.systemId = NOT_CARRIED;
    // In the longer form the identifier ends the sentence and must be a hexadecimal byte.
    return !withSystem || readIdentifier(I62_LastField(), f.systemId);
}

bool I62_FMT_GSV(char* sentence, I61162_Data_Structure* record)
{
    I62_GSV_DATA& f = record->data.gsv;
    for (int i = 0; i < I62_GSV_SATELLITES; ++i) {
        // Every slot is reset first, so slots past the satellites this sentence carries stay
        // marked empty.
        f.prn[i] = I62_ABSENT_U8;
        f.elevation[i] = I62_ABSENT_U8;
        f.azimuth[i] = I62_ABSENT_ANGLE;
        f.snr[i] = I62_ABSENT_U8;
    }
    f.satellitesInSentence = 0;
    f.prnGiven = 0;
    f.signalId = NOT_CARRIED;
    // None to four satellites, and in the longer form a signal identifier after them.
    int count = -1;
    bool withSignal = false;
    // n satellites take 3 + 4n fields, or 4 + 4n with the signal id. The two counts differ modulo
    // 4, so they never collide: 19 fields mean four satellites, and 8 mean one satellite with a
    // signal id. The loop stops at the first match.
    for (int n = 0; n <= I62_GSV_SATELLITES && count < 0; ++n) {
        withSignal = I62_CalFieldDelimiter(sentence, 4 + 4 * n);
        if (withSignal || I62_CalFieldDelimiter(sentence, 3 + 4 * n))
            count = n;
    }
    if (count < 0)
        return false;
    f.satellitesInSentence = static_cast<uint8_t>(count);

    I62_SkipAddressField(sentence);
    // The total and the number of sentences must lie in 0..9, with an empty field reading 0. With
    // no satellites and no signal id, satellites in view is the last field.
    if (!readWhole(I62_NextField(), 0, I62_GSV_MAX_SENTENCES, uint8_t(0), f.totalSentences)
        || !readWhole(I62_NextField(), 0, I62_GSV_MAX_SENTENCES, uint8_t(0), f.sentenceNumber)
        || !readWhole(fieldOrLast(count == 0 && !withSignal), 0, UINT8_MAX, uint8_t(0), f.satellitesInView))
        return false;
    for (int i = 0; i < count; ++i) {
        const char* prnField = I62_NextField();
        if (!readSatellite(prnField, f.prn[i]))
            return false;
        if (!I62_IsEmptyField(prnField))
            f.prnGiven = static_cast<uint8_t>(f.prnGiven | 1u << i);
        // Elevation must lie in 0..90, azimuth in 0..359 and SNR in 0..99. The last satellite's
        // SNR ends the sentence unless a signal id follows.
        if (!readWhole(I62_NextField(), 0, I62_GSV_MAX_ELEVATION, I62_ABSENT_U8, f.elevation[i])
            || !readWhole(I62_NextField(), 0, I62_GSV_MAX_AZIMUTH, I62_ABSENT_ANGLE, f.azimuth[i])
            || !readWhole(fieldOrLast(i == count - 1 && !withSignal), 0, I62_GSV_MAX_SNR, I62_ABSENT_U8, f.snr[i]))
            return false;
    }
    return !withSignal || readIdentifier(I62_LastField(), f.signalId);
}

bool I62_FMT_VTG(char* sentence, I61162_Data_Structure* record)
{
    if (I62_CalFieldDelimiter(sentence, 9))
        return parseVtg(sentence, record, true);
    if (I62_CalFieldDelimiter(sentence, 8))
        return parseVtg(sentence, record, false);
    return false;
}

bool I62_FMT_ZDA(char* sentence, I61162_Data_Structure* record)
{
    // Six fields: time, day, month, year, zone hours and zone minutes.
    if (!I62_CalFieldDelimiter(sentence, 6))
        return false;
    I62_ZDA_DATA& f = record->data.zda;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    // An empty day reads as 128, which fails the test above 31, so day and month must be given: 1
    // to 31 and 1 to 12.
    if (!readWhole(I62_NextField(), 0, UINT8_MAX, I62_ABSENT_U8, f.day) || f.day == 0 || f.day > 31)
        return false;
    if (!readWhole(I62_NextField(), 0, UINT8_MAX, I62_ABSENT_U8, f.month) || f.month == 0 || f.month > 12)
        return false;
    const char* year = I62_NextField();
    // The year has no range check, and an empty year is -1.
    f.year = I62_IsEmptyField(year) ? -1 : static_cast<int16_t>(I62_Atoi(year));
    // Receivers commonly leave the local zone empty: that is not a zone out of range.
    int16_t zoneHours = 0;
    if (!readWhole(I62_NextField(), -ZDA_MAX_ZONE_HOURS, ZDA_MAX_ZONE_HOURS, int16_t(I62_ABSENT_U8), zoneHours))
        return false;
    // The cast stores -5 as 251 and keeps the empty 128 as 128; positive hours stay as they are.
    f.zoneHours = static_cast<uint8_t>(zoneHours);
    return readWhole(I62_LastField(), 0, ZDA_MAX_ZONE_MINUTES, I62_ABSENT_U8, f.zoneMinutes);
}

bool I62_FMT_DTM(char* sentence, I61162_Data_Structure* record)
{
    // Eight fields: local datum, subdivision, latitude offset and N/S, longitude offset and E/W,
    // altitude offset, and reference datum.
    if (!I62_CalFieldDelimiter(sentence, 8))
        return false;
    I62_DTM_DATA& f = record->data.dtm;
    I62_SkipAddressField(sentence);
    I62_FieldText(f.localDatum, I62_NextField());
    f.subDivision = I62_FieldChar(I62_NextField(), 0);
    // readOffset consumes each hemisphere field, so the next reads land on the longitude offset
    // and then the altitude offset.
    f.latOffset = readOffset(I62_NextField(), "S");
    f.lonOffset = readOffset(I62_NextField(), "W");
    f.altOffset = I62_FieldFloat(I62_NextField(), 0.0f);
    I62_FieldText(f.referenceDatum, I62_LastField());
    return true;
}

bool I62_FMT_GBS(char* sentence, I61162_Data_Structure* record)
{
    // 8 fields end at the bias deviation, and 10 add the system and signal identifiers.
    const bool withIdentifiers = I62_CalFieldDelimiter(sentence, 10);
    if (!withIdentifiers && !I62_CalFieldDelimiter(sentence, 8))
        return false;
    I62_GBS_DATA& f = record->data.gbs;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    f.errLatitude = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.errLongitude = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.errAltitude = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    const char* failed = I62_NextField();
    // The failed satellite is narrowed to int8_t, and an empty field is -1.
    f.failedSatellite = I62_IsEmptyField(failed) ? -1 : static_cast<int8_t>(I62_Atoi(failed));
    f.probability = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.bias = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.biasStdDev = I62_FieldFloat(fieldOrLast(!withIdentifiers), I62_ABSENT_FLOAT);
    f.systemId = NOT_CARRIED;
    f.signalId = NOT_CARRIED;
    // Both identifiers must read, and either one failing refuses the sentence.
    return !withIdentifiers
        || (readIdentifier(I62_NextField(), f.systemId) && readIdentifier(I62_LastField(), f.signalId));
}

bool I62_FMT_GRS(char* sentence, I61162_Data_Structure* record)
{
    // 14 fields: time, mode and twelve residuals, with the last residual ending the sentence.
    if (!I62_CalFieldDelimiter(sentence, 14))
        return false;
    I62_GRS_DATA& f = record->data.grs;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    f.mode = I62_FieldChar(I62_NextField(), BLANK);
    for (int i = 0; i < I62_GRS_RESIDUALS; ++i) {
        const char* field = i == I62_GRS_RESIDUALS - 1 ? I62_LastField() : I62_NextField();
        f.residuals[i] = I62_FieldFloat(field, I62_ABSENT_FLOAT);
    }
    return true;
}

bool I62_FMT_GST(char* sentence, I61162_Data_Structure* record)
{
    // Eight fields: time and seven error statistics, with the altitude error last.
    if (!I62_CalFieldDelimiter(sentence, 8))
        return false;
    I62_GST_DATA& f = record->data.gst;
    I62_SkipAddressField(sentence);
    I62_GetTime(I62_NextField(), &f.utcTime);
    f.rangeRms = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.semiMajor = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.semiMinor = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.orientation = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.latError = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.lonError = I62_FieldFloat(I62_NextField(), I62_ABSENT_FLOAT);
    f.altError = I62_FieldFloat(I62_LastField(), I62_ABSENT_FLOAT);
    return true;
}
