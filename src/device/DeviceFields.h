#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Readers of the fields of the device's replies and its system-data text. The device's bytes
// are untrusted: numbers are range-checked and texts are cut to their fields.
namespace DeviceField {

// A blank around a value: a space or a tab.
bool IsBlankChar(char c);

// A decimal number by its leading digits: blanks and a sign before, at least one digit, then
// the text's end or a blank and words ("1 (1 s)", "6 (2437 MHz)"). False, leaving *value as it
// was, for a number glued to other text ("1s", "23510487X", "1.5") or cut by a blank ("2351
// 04870"), which would go back to the device as another value, or one outside [min, max],
// however many digits it has. Every number of the device's replies, its system data and its
// Wi-Fi module is read so.
bool ReadNumber(const char* text, size_t length, int64_t min, int64_t max, int64_t* value);
// The same, read up to the first character that is no digit ("-48dBm" is -48), for a number
// that only is shown and never goes back.
bool ReadLeadingNumber(const char* text, size_t length, int64_t min, int64_t max, int64_t* value);

using NumberReader = bool (*)(const char* text, size_t length, int64_t min, int64_t max, int64_t* value);

// Either reader into a narrower field: the range the caller gives keeps the number inside it.
template <NumberReader Read, typename T>
bool ReadNarrowed(const char* text, size_t length, int64_t min, int64_t max, T* value)
{
    int64_t wide = 0;
    if (!Read(text, length, min, max, &wide))
        return false;
    *value = static_cast<T>(wide);
    return true;
}

template <typename T>
bool ReadNumber(const char* text, size_t length, int64_t min, int64_t max, T* value)
{
    return ReadNarrowed<ReadNumber>(text, length, min, max, value);
}

template <typename T>
bool ReadLeadingNumber(const char* text, size_t length, int64_t min, int64_t max, T* value)
{
    return ReadNarrowed<ReadLeadingNumber>(text, length, min, max, value);
}

// Whether the text holds a control character: C0, DEL or C1 (the 8-bit escape introducers
// among them), which no value the device shows may carry.
bool HoldsControl(const char* text, size_t length);

// The text without the blanks around it.
std::string Trimmed(const std::string& text);

// Null, empty or only blanks: a field the device left out.
bool IsBlank(const char* text);

// Clears the field, then copies at most size - 1 of the first length characters of the text
// (fewer when a NUL comes first). The field always ends in a NUL.
void CopyText(char* field, size_t size, const char* text, size_t length);

template <size_t N>
void CopyText(char (&field)[N], const char* text, size_t length)
{
    CopyText(field, N, text, length);
}

// A field text as the parsers store it: blanks only give an empty text.
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    CopyText(field, N, IsBlank(text) ? "" : text, N);
}

// True when the sentence (NUL-terminated, with or without its line end) carries a checksum
// that matches it. The sentence itself is not changed.
bool HasRightChecksum(const char* sentence);

} // namespace DeviceField
