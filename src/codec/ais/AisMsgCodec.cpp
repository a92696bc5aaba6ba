/*
 * Converts AIS message bits, read most significant bit first, to a record and back, driven by a
 * list of field descriptors. AisMsgCodec_Unpack walks the list and places each field at the offset
 * that AisMsgFieldOffset aligns it to. For each field, availableBits works out how many bits
 * remain for it, and unpackField reads them through AisMsgCodec_FieldPick and returns how many
 * bits to advance. AisMsgCodec_Pack walks the same list with the same offsets, and packField
 * writes each field through AisMsgCodec_FieldPut. FieldPut only ORs bits in, so the output buffer
 * has to start cleared. Scaled numbers go through scaleOf, and positions are raw times scale
 * divided by 60, in degrees.
 */
#include "codec/ais/AisMsgCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// One route point takes a 28-bit longitude plus a 27-bit latitude, so 55 bits.
constexpr uint32_t COORDINATE_BITS = 28 + 27;
constexpr uint32_t POINT_BITS = 10 + 10;
constexpr float ROT_FACTOR = 4.733f;

uint32_t maskOf(uint32_t width)
{
    // A width of 32 is handled on its own, because shifting 1u by 32 is undefined.
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1u;
}

// Two's complement of the width.
int64_t signedOf(uint32_t value, uint32_t width)
{
    // Example: width 8 and value 0xFF give 255 − 256 = −1, while 0x7F stays 127. Widths outside 1
    // to 32 give 0.
    if (width == 0 || width > 32)
        return 0;
    value &= maskOf(width);
    const bool negative = (value >> (width - 1)) & 1u;
    return negative ? static_cast<int64_t>(value) - (int64_t(1) << width) : value;
}

// The scales are short decimals (0.1, 0.001, 0.0001): taken as written, not as the float
// nearest to them, whose error would shift a packed position by up to three units.
double scaleOf(const AIS_message_formatter& field)
{
    if (field.scale == 0.0f)
        return 1.0;
    // Every scaled field received comes here: the tables' own scales are found without
    // working their decimal out.
    for (const double decimal : {0.1, 0.0001}) {
        if (field.scale == static_cast<float>(decimal))
            return decimal;
    }
    const double scale = field.scale;
    // Example: 0.001f is not in the list. Its log10 floors to −3, so the unit is 1e-9. 0.001f /
    // 1e-9 is about 1000000.05, which rounds to 1000000 and gives 0.001 exactly.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(scale))) - 6);
    return std::round(scale / unit) * unit;
}

bool putBits(uint8_t* bits, size_t size, uint32_t first, uint32_t width, uint32_t value, bool replace)
{
    // The end is computed in 64 bits, so a large first plus width cannot wrap around and pass the
    // bounds check.
    if (!bits || width > 32 || static_cast<uint64_t>(first) + width > static_cast<uint64_t>(size) * 8)
        return false;
    for (uint32_t k = 0; k < width; ++k) {
        const uint32_t bit = first + k;
        // Bit 0 is the 0x80 bit of byte 0. Example: first 5 and width 4 write bits 5 to 7 of byte
        // 0 and the top bit of byte 1.
        const uint8_t mask = static_cast<uint8_t>(0x80u >> (bit % 8));
        if (replace)
            bits[bit / 8] &= static_cast<uint8_t>(~mask);
        if ((value >> (width - 1 - k)) & 1u)
            bits[bit / 8] |= mask;
    }
    return true;
}

float rateOfTurn(uint32_t raw)
{
    switch (raw) {
    case 127:
        return AIS_ROT_RIGHT_FAST;
    case 128:
        return AIS_ROT_NOT_AVAILABLE;
    case 129:
        return AIS_ROT_LEFT_FAST;
    default:
        break;
    }
    // Raw 127, 128 and 129 are handled above. Other values are read as signed 8-bit, divided by
    // 4.733 and squared with the sign kept. Raw 10 gives about 4.46°/min, and raw 246 (−10) gives
    // about −4.46.
    const float r = AisRestoreFloatData(raw, 8) / ROT_FACTOR;
    return std::copysign(r * r, r);
}

uint32_t rateOfTurnRaw(float rate)
{
    // 9990 and more is not available, as everywhere in the program.
    if (rate >= AIS_ROT_NOT_AVAILABLE - 9.0f || std::isnan(rate))
        return 128;
    if (rate >= AIS_ROT_RIGHT_FAST)
        return 127;
    if (rate <= AIS_ROT_LEFT_FAST)
        return 129;
    // This inverts rateOfTurn: 4.46 gives 4.733 × √4.46 ≈ 9.996, which rounds to 10. The clamp at
    // ±126 keeps a rate from becoming the codes 127 or 129, since −127 as a byte is 129.
    const int32_t r
        = std::clamp(AisStoreFloatData(std::copysign(ROT_FACTOR * std::sqrt(std::fabs(rate)), rate)), -126, 126);
    return static_cast<uint32_t>(r) & 0xFFu;
}

char sixBitCharacter(uint32_t value)
{
    // Values 0 to 31 map to '@' to '_' (1 gives 'A'). Values 32 to 63 are the ASCII characters of
    // the same number (space to '?').
    return static_cast<char>(value < 32 ? value + 64 : value);
}

// Lower-case letters are written as capitals; what six bits cannot carry becomes '?'.
uint32_t sixBitValue(char character)
{
    int c = static_cast<unsigned char>(character);
    if (c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    // Example: 'A' (65) & 0x3F gives 1. Anything outside 32 to 95 gives 63, which is the value of
    // '?'.
    return c >= 32 && c <= 95 ? static_cast<uint32_t>(c) & 0x3Fu : '?';
}

// The bits a field may take from pos on: a width-limited text at most its width, a field that
// runs to the end of the message leaves room for the fixed fields after it.
uint32_t availableBits(const AIS_MESSAGE_FORMAT& list, uint64_t index, uint32_t pos, uint32_t bitCount)
{
    // Example: with 168 message bits and pos 40, a text of width 120 gets min(120, 128) = 120. A
    // width-0 field followed by 30 fixed bits gets 128 − 30 = 98.
    const uint32_t rest = bitCount > pos ? bitCount - pos : 0;
    const AIS_message_formatter& field = list.fields[index];
    if (field.width != 0)
        return std::min(field.width, rest);
    uint32_t trailing = 0;
    for (uint64_t i = index + 1; i < list.count; ++i)
        trailing += list.fields[i].width;
    return rest > trailing ? rest - trailing : 0;
}

// A number that the message does not wholly hold: where its type has a value for not
// available, that; else it stays zero. Zero would be a place, a speed, a course or a turn.
void storeNotAvailable(const AIS_message_formatter& field, uint8_t* out)
{
    switch (field.type) {
    case AIS_FT_LONGITUDE:
        PackFloatData(out, AIS_LONGITUDE_NOT_AVAILABLE);
        break;
    case AIS_FT_LATITUDE:
        PackFloatData(out, AIS_LATITUDE_NOT_AVAILABLE);
        break;
    case AIS_FT_SOG:
        // A draught shares the type; its 8 bits cannot hold 1023, and its not available is 0.
        if (field.width >= AIS_SOG_NOT_AVAILABLE_BITS)
            PackFloatData(out, static_cast<float>(AIS_SOG_NOT_AVAILABLE_RAW * scaleOf(field)));
        break;
    case AIS_FT_COG:
        PackFloatData(out, static_cast<float>(AIS_COG_NOT_AVAILABLE_RAW * scaleOf(field)));
        break;
    case AIS_FT_HEADING:
        PackWordData(out, AIS_HEADING_NOT_AVAILABLE);
        break;
    case AIS_FT_ROT:
        PackFloatData(out, AIS_ROT_NOT_AVAILABLE);
        break;
    default:
        break;
    }
}

// Stores one field at out (room bytes); returns the bits it took.
uint32_t unpackField(const AIS_message_formatter& field, const uint8_t* bits, uint32_t bitCount, uint32_t pos,
                     uint32_t available, uint8_t* out, size_t room, uint32_t* runBits)
{
    if (field.type == AIS_FT_TEXT) {
        // The characters that lie wholly inside the message.
        const uint32_t count = std::min(field.width, available) / 6;
        for (uint32_t c = 0; c < count; ++c)
            out[c] = static_cast<uint8_t>(sixBitCharacter(AisMsgCodec_FieldPick(bits, bitCount, pos + 6 * c, 6)));
        return field.width;
    }
    // A number that does not lie wholly inside the message is not there. (Texts that run to the
    // end take what there is.)
    const bool partial = static_cast<uint64_t>(pos) + field.width > bitCount;
    if (partial && field.type != AIS_FT_TEXT_RUN && field.type != AIS_FT_TEXT_TO_END) {
        storeNotAvailable(field, out);
        return field.width;
    }
    // Fields wider than 32 bits, which only skip fields should be, are not read.
    const uint32_t raw = field.width <= 32 ? AisMsgCodec_FieldPick(bits, bitCount, pos, field.width) : 0;
    switch (field.type) {
    case AIS_FT_UINT8:
    case AIS_FT_TIME_STAMP:
        out[0] = static_cast<uint8_t>(raw);
        return field.width;
    case AIS_FT_UINT16:
    case AIS_FT_UINT16_B:
        PackWordData(out, static_cast<uint16_t>(raw));
        return field.width;
    case AIS_FT_HEADING:
        PackWordData(out, raw < 360 ? static_cast<uint16_t>(raw) : AIS_HEADING_NOT_AVAILABLE);
        return field.width;
    case AIS_FT_UINT32:
    case AIS_FT_MMSI:
    case AIS_FT_COMM_STATE:
    case AIS_FT_DIMENSIONS:
    case AIS_FT_ETA:
        PackLongData(out, raw);
        return field.width;
    case AIS_FT_SIGNED:
        PackFloatData(out, static_cast<float>(double(signedOf(raw, field.width)) * scaleOf(field)));
        return field.width;
    case AIS_FT_SOG:
    case AIS_FT_COG:
        PackFloatData(out, static_cast<float>(raw * scaleOf(field)));
        return field.width;
    case AIS_FT_ROT:
        PackFloatData(out, rateOfTurn(raw));
        return field.width;
    case AIS_FT_LONGITUDE:
    case AIS_FT_LATITUDE:
    case AIS_FT_AREA_LONGITUDE:
    case AIS_FT_AREA_LATITUDE:
        PackFloatData(out, static_cast<float>(double(signedOf(raw, field.width)) * scaleOf(field) / 60.0));
        return field.width;
    case AIS_FT_TEXT_RUN:
    case AIS_FT_TEXT_TO_END: {
        const uint32_t count = available / 6;
        // At most room − 1 characters are stored, so the last byte of the room stays a NUL. The
        // returned count × 6 still consumes every whole character available, even those not
        // stored.
        const uint32_t kept = room > 0 ? std::min<uint32_t>(count, static_cast<uint32_t>(room - 1)) : 0;
        for (uint32_t c = 0; c < kept; ++c)
            out[c] = static_cast<uint8_t>(sixBitCharacter(AisMsgCodec_FieldPick(bits, bitCount, pos + 6 * c, 6)));
        return count * 6;
    }
    case AIS_FT_BINARY: {
        const uint32_t kept = std::min<uint32_t>(available, static_cast<uint32_t>(room * 8));
        for (uint32_t b = 0; b < kept; b += 8) {
            const uint32_t width = std::min<uint32_t>(8, kept - b);
            // A partial last byte is left-aligned: 3 bits of 0b101 are stored as 0b10100000.
            out[b / 8] = static_cast<uint8_t>(AisMsgCodec_FieldPick(bits, bitCount, pos + b, width) << (8 - width));
        }
        if (runBits)
            *runBits = kept;
        // Every available bit is consumed, but runBits reports only the bits that fit the room,
        // which is what AisMsgCodec_Pack needs to write them back.
        return available;
    }
    case AIS_FT_BYTE_ALIGN:
        // Example: pos 13 skips 3 bits to reach 16. A pos already on a byte boundary skips 0.
        return (8 - pos % 8) % 8;
    case AIS_FT_COORDINATES: {
        AIS_COORDINATE_LIST list{};
        // Only whole 55-bit points are read, 16 at most. Bits left after the last whole point
        // remain for the next field.
        list.count = std::min(available / COORDINATE_BITS, AIS_COORDINATES_MAX);
        const double unit = scaleOf(field) / 60.0;
        for (uint32_t i = 0; i < list.count; ++i) {
            const uint32_t at = pos + i * COORDINATE_BITS;
            list.points[i][0]
                = static_cast<float>(double(signedOf(AisMsgCodec_FieldPick(bits, bitCount, at, 28), 28)) * unit);
            list.points[i][1]
                = static_cast<float>(double(signedOf(AisMsgCodec_FieldPick(bits, bitCount, at + 28, 27), 27)) * unit);
        }
        std::memcpy(out, &list, sizeof list);
        return list.count * COORDINATE_BITS;
    }
    case AIS_FT_POINTS: {
        AIS_POINT_LIST list{};
        // The list was zeroed above, so pairs beyond count stay 0.
        const uint32_t count = std::min(available / POINT_BITS, AIS_POINTS_MAX);
        for (uint32_t i = 0; i < count; ++i) {
            list.points[i][0] = static_cast<uint16_t>(AisMsgCodec_FieldPick(bits, bitCount, pos + i * POINT_BITS, 10));
            list.points[i][1]
                = static_cast<uint16_t>(AisMsgCodec_FieldPick(bits, bitCount, pos + i * POINT_BITS + 10, 10));
        }
        std::memcpy(out, &list, sizeof list);
        return count * POINT_BITS;
    }
    default: // AIS_FT_SKIP and unknown types store nothing
        return field.width;
    }
}

uint32_t loadLong(const uint8_t* at)
{
    // memcpy keeps these loads valid at the unaligned offsets a record may give.
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

uint16_t loadWord(const uint8_t* at)
{
    uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

uint32_t signedRaw(double value, uint32_t width)
{
    const double limit = std::ldexp(1.0, static_cast<int>(width) - 1);
    // The value is clamped to the two's-complement range of the width. Example: a 28-bit longitude
    // of 181° is 181 × 60 / 0.0001 = 108600000, which is below 2^27 and fits.
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(std::round(value), -limit, limit - 1);
    return static_cast<uint32_t>(static_cast<int64_t>(clamped)) & maskOf(width);
}

uint32_t unsignedRaw(double value, uint32_t width)
{
    // Negative values become 0, and values above the width's maximum become that maximum. NaN
    // becomes 0.
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(std::round(value), 0.0, double(maskOf(width)));
    return static_cast<uint32_t>(clamped);
}

// Writes one field from in (room bytes) at pos; false when it does not fit.
bool packField(const AIS_message_formatter& field, const uint8_t* in, size_t room, uint8_t* bits, size_t size,
               uint32_t& pos, uint32_t runBits)
{
    auto put = [&](uint32_t width, uint32_t value) {
        // put advances pos even when the write does not fit, so every later field still lands at
        // its position in the layout.
        const bool fits = AisMsgCodec_FieldPut(bits, size, pos, width, value & maskOf(width));
        pos += width;
        return fits;
    };
    switch (field.type) {
    case AIS_FT_UINT8:
    case AIS_FT_TIME_STAMP:
        return put(field.width, in[0]);
    case AIS_FT_UINT16:
    case AIS_FT_UINT16_B:
    case AIS_FT_HEADING:
        return put(field.width, loadWord(in));
    case AIS_FT_UINT32:
    case AIS_FT_MMSI:
    case AIS_FT_COMM_STATE:
    case AIS_FT_DIMENSIONS:
    case AIS_FT_ETA:
        return put(field.width, loadLong(in));
    case AIS_FT_SIGNED:
        return put(field.width, signedRaw(double(UnpackFloatData(in)) / scaleOf(field), field.width));
    case AIS_FT_SOG:
    case AIS_FT_COG:
        return put(field.width, unsignedRaw(double(UnpackFloatData(in)) / scaleOf(field), field.width));
    case AIS_FT_ROT:
        return put(field.width, rateOfTurnRaw(UnpackFloatData(in)));
    case AIS_FT_LONGITUDE:
    case AIS_FT_LATITUDE:
    case AIS_FT_AREA_LONGITUDE:
    case AIS_FT_AREA_LATITUDE:
        return put(field.width, signedRaw(double(UnpackFloatData(in)) * 60.0 / scaleOf(field), field.width));
    case AIS_FT_TEXT: {
        // A text shorter than the field is padded with value 0 ('@') to its full width. The text
        // stops at the first NUL.
        const size_t length = strnlen(reinterpret_cast<const char*>(in), field.width / 6);
        bool fits = true;
        for (size_t c = 0; c < field.width / 6; ++c)
            fits = put(6, c < length ? sixBitValue(static_cast<char>(in[c])) : 0) && fits;
        return fits;
    }
    case AIS_FT_TEXT_RUN:
    case AIS_FT_TEXT_TO_END: {
        // A width-0 run is bounded only by the room, at room − 1 characters. A field with a width
        // also stops at width / 6 characters.
        size_t length = room > 0 ? strnlen(reinterpret_cast<const char*>(in), room - 1) : 0;
        if (field.width != 0)
            length = std::min<size_t>(length, field.width / 6);
        bool fits = true;
        for (size_t c = 0; c < length; ++c)
            fits = put(6, sixBitValue(static_cast<char>(in[c]))) && fits;
        return fits;
    }
    case AIS_FT_BINARY: {
        // runBits is normally the count that AisMsgCodec_Unpack reported, so a round trip writes
        // back exactly the bits it kept.
        const uint32_t count = std::min<uint32_t>(runBits, static_cast<uint32_t>(room * 8));
        bool fits = true;
        for (uint32_t b = 0; b < count; b += 8) {
            const uint32_t width = std::min<uint32_t>(8, count - b);
            // This undoes the left alignment of a partial last byte on unpack.
            fits = put(width, static_cast<uint32_t>(in[b / 8] >> (8 - width))) && fits;
        }
        return fits;
    }
    case AIS_FT_BYTE_ALIGN:
        return put((8 - pos % 8) % 8, 0);
    case AIS_FT_COORDINATES: {
        AIS_COORDINATE_LIST list;
        std::memcpy(&list, in, sizeof list);
        const double unit = scaleOf(field) / 60.0;
        bool fits = true;
        // A count above AIS_COORDINATES_MAX is limited, so points are never read past the array.
        for (uint32_t i = 0; i < std::min(list.count, AIS_COORDINATES_MAX); ++i) {
            fits = put(28, signedRaw(double(list.points[i][0]) / unit, 28)) && fits;
            fits = put(27, signedRaw(double(list.points[i][1]) / unit, 27)) && fits;
        }
        return fits;
    }
    case AIS_FT_POINTS: {
        AIS_POINT_LIST list;
        std::memcpy(&list, in, sizeof list);
        bool fits = true;
        // All AIS_POINTS_MAX pairs are written, 80 bits, whatever the message held.
        for (const auto& point : list.points) {
            fits = put(10, point[0]) && fits;
            fits = put(10, point[1]) && fits;
        }
        return fits;
    }
    default: { // AIS_FT_SKIP and unknown types: zero bits
        // Nothing is written, so these bits stay zero only because the buffer was cleared.
        const bool fits = static_cast<uint64_t>(pos) + field.width <= static_cast<uint64_t>(size) * 8;
        pos += field.width;
        return fits;
    }
    }
}

} // namespace

int AisMsgCodec_Unpack(const uint8_t* bits, uint32_t bitCount, uint8_t* record, size_t room,
                       const AIS_MESSAGE_FORMAT* list, uint32_t* runBits)
{
    if (runBits)
        *runBits = 0;
    // Fewer than 2 bits is refused before anything is written to the record.
    if (!bits || !record || !list || !list->fields || bitCount < 2)
        return AIS_CODEC_REFUSED;
    uint32_t pos = 0;
    size_t out = 0;
    // Past the end too: the numbers there are stored as not available.
    for (uint64_t i = 0; i < list->count; ++i) {
        const AIS_message_formatter& field = list->fields[i];
        const size_t size = AisMsgFieldRoom(field);
        out = AisMsgFieldOffset(out, field);
        // Testing size > room − out once out ≤ room is known avoids overflowing out + size.
        if (out > room || size > room - out)
            return AIS_CODEC_REFUSED;
        pos += unpackField(field, bits, bitCount, pos, availableBits(*list, i, pos, bitCount), record + out, size,
                           runBits);
        out += size;
    }
    return AIS_CODEC_DONE;
}

int AisMsgCodec_Pack(const uint8_t* record, size_t recordSize, const AIS_MESSAGE_FORMAT* list, uint8_t* bits,
                     size_t size, uint32_t* bitCount, uint32_t runBits)
{
    if (!record || !list || !list->fields || !bits || !bitCount)
        return AIS_CODEC_REFUSED;
    uint32_t pos = 0;
    size_t in = 0;
    for (uint64_t i = 0; i < list->count; ++i) {
        const AIS_message_formatter& field = list->fields[i];
        const size_t room = AisMsgFieldRoom(field);
        in = AisMsgFieldOffset(in, field);
        // Same offsets as AisMsgCodec_Unpack, so a record it filled packs back field by field. Any
        // field that does not fit refuses the whole message.
        if (in > recordSize || room > recordSize - in || !packField(field, record + in, room, bits, size, pos, runBits))
            return AIS_CODEC_REFUSED;
        in += room;
    }
    *bitCount = pos;
    return AIS_CODEC_DONE;
}

uint32_t AisMsgCodec_FieldPick(const uint8_t* bits, uint32_t bitCount, uint32_t first, uint32_t width)
{
    if (!bits)
        return 0;
    // Whole runs of a byte at a time; bits past the message read as zeros.
    const uint64_t end = static_cast<uint64_t>(first) + std::min<uint32_t>(width, 32);
    // Example: first 6, width 4 and bitCount 8 give end 10 and inside 8. Bits 6 and 7 are read,
    // then shifted left by 2, so the missing bits read as zero.
    const uint64_t inside = std::max<uint64_t>(first, std::min<uint64_t>(end, bitCount));
    uint64_t value = 0;
    for (uint64_t bit = first; bit < inside;) {
        const uint32_t offset = bit % 8;
        const uint32_t take = static_cast<uint32_t>(std::min<uint64_t>(8 - offset, inside - bit));
        // Each step takes up to one byte: `take` bits starting at `offset` within byte bit/8.
        value = value << take | (bits[bit / 8] >> (8 - offset - take) & ((1u << take) - 1u));
        bit += take;
    }
    return static_cast<uint32_t>(value << (end - inside));
}

bool AisMsgCodec_FieldPut(uint8_t* bits, size_t size, uint32_t first, uint32_t width, uint32_t value)
{
    // Bits are only ORed in, so a field written twice combines both values. AisMsgInsertPut
    // replaces them instead.
    return putBits(bits, size, first, width, value, false);
}

bool AisMsgInsertPut(uint8_t* bits, size_t size, uint32_t first, uint32_t width, uint32_t value)
{
    return putBits(bits, size, first, width, value, true);
}

float AisRestoreFloatData(uint32_t value, uint32_t width)
{
    return static_cast<float>(signedOf(value, width));
}

int32_t AisStoreFloatData(float value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(static_cast<double>(value));
    // The clamp comes before the cast, because casting a double outside the int32 range is
    // undefined.
    return static_cast<int32_t>(std::clamp(rounded, double(INT32_MIN), double(INT32_MAX)));
}

void PackLongData(uint8_t* at, uint32_t value)
{
    std::memcpy(at, &value, sizeof value);
}

void PackWordData(uint8_t* at, uint16_t value)
{
    std::memcpy(at, &value, sizeof value);
}

void PackFloatData(uint8_t* at, float value)
{
    std::memcpy(at, &value, sizeof value);
}

float UnpackFloatData(const uint8_t* at)
{
    float value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void TrimAisString(char* text, size_t room)
{
    if (!text || room == 0)
        return;
    // A NUL is forced within the room even when the text had none.
    size_t length = strnlen(text, room - 1);
    text[length] = '\0';
    // Example: "ABC@@" becomes "ABC". An all-'@' text becomes empty.
    while (length > 0 && text[length - 1] == '@')
        text[--length] = '\0';
}
