/*
 * Copies texts and bytes into the fixed-size fields of a reply description and a package, cutting
 * each to its field's room.
 */
#include "comm/TxPackage.h"

#include "support/PortalStr.h"

#include <algorithm>
#include <cstring>

namespace COMM {

namespace {

template <size_t N>
void SetText(char (&field)[N], const char* text)
{
    // Zeroing first leaves the field empty for null and leaves no bytes of a longer earlier text
    // behind a shorter one.
    std::memset(field, 0, N);
    if (text)
        Portal::Str::SafeStrCpy(field, text);
}

} // namespace

void SResponseInform::setExpected(const char* text)
{
    SetText(expected, text);
}

void SResponseInform::setRefusal(const char* text)
{
    SetText(refusal, text);
}

void SResponseInform::setEcho(const char* text)
{
    SetText(echo, text);
}

bool SResponseInform::terminateExpected()
{
    // Only a field with no terminator fills strnlen's limit: 128 nonzero bytes gives 128, so it
    // counts as cut.
    const bool cut = strnlen(expected, sizeof expected) == sizeof expected;
    expected[sizeof expected - 1] = '\0';
    refusal[sizeof refusal - 1] = '\0';
    echo[sizeof echo - 1] = '\0';
    return cut;
}

size_t STxPackage::setData(const char* bytes, size_t count)
{
    // Null keeps nothing, and a count of 600 keeps 512.
    const size_t kept = bytes ? std::min(count, sizeof data) : 0;
    if (kept > 0)
        std::memcpy(data, bytes, kept);
    len = static_cast<int32_t>(kept);
    return kept;
}

} // namespace COMM
