#pragma once

#include <cstddef>
#include <cstdint>

namespace COMM {

// The bytes one package can carry.
constexpr int TxDataSize = 512;

// The reply that a sent package awaits. All zero means that nothing is awaited. The reply is a
// line that begins with the expected text, or with the refusal: the answer of the other side,
// never a line that only holds the text somewhere (the other side's echo of a value, say).
// With an echo, the answer counts only after the line that comes back first, whole.
struct SResponseInform
{
    static constexpr int ExpectedSize = 128;
    static constexpr int RefusalSize = 16;
    // The line sent, a mark in front of it and the terminator.
    static constexpr int EchoSize = TxDataSize + 2;

    int64_t sentTime = 0;  // Portal::Time::Clock() ms at which the package went out
    int32_t timeout = 0;   // ms; above 0 means that a reply is awaited
    char expected[ExpectedSize] = {};
    char refusal[RefusalSize] = {}; // empty: none
    char echo[EchoSize] = {};       // without its line end; empty: none awaited
    bool echoed = false;

    bool isAwaited() const { return timeout > 0; }
    // Whether the echo is still to come: until it has, no line is the answer.
    bool awaitsEcho() const { return !echoed && echo[0] != '\0'; }
    // Each copies the text, cut to the room of its field; null clears it.
    void setExpected(const char* text);
    void setRefusal(const char* text);
    void setEcho(const char* text);
    // Forces the terminators inside the fields, so that a reader never runs past them.
    // Returns true when that cut the expected text.
    bool terminateExpected();
};

// One package to send, copied by value into the queue and into the last-sent slot.
struct STxPackage
{
    static constexpr int DataSize = TxDataSize;
    static constexpr int DefaultSpacing = 100;

    char data[DataSize] = {};
    int32_t len = 0;
    bool checkSame = false;  // drop it unsent when it equals the last package sent
    bool onlyLast = false;   // of a run, only the last is to be sent
    int32_t spacing = DefaultSpacing;  // ms after the previous send of the transport
    int64_t created = 0;     // Portal::Time::Clock() ms
    // The sender's running number for it, so that it can tell when it has gone; 0 for none.
    uint64_t ticket = 0;
    SResponseInform response;

    // Copies the bytes and sets len, cut to the room of data. Returns the count kept.
    size_t setData(const char* bytes, size_t count);
};

} // namespace COMM
