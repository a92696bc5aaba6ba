#pragma once

#include <cstddef>
#include <string_view>

namespace Portal::Answer {

// The mark that begins an echo: the other side's copy of the line sent, which holds the
// sender's own text.
constexpr char EchoMark = '>';

// Where the answer word stands in the line as a word of its own: at the line's start or after
// a blank, and followed by the line's end, a blank or "=" with a value ("+ok", "Enter
// configuration mode +ok", "+ok=3"). A word that ends with "=" is followed by its value. npos
// for none, and for an echo, whatever it holds.
[[nodiscard]] size_t FindWord(std::string_view line, std::string_view word);

[[nodiscard]] inline bool HoldsWord(std::string_view line, std::string_view word)
{
    return FindWord(line, word) != std::string_view::npos;
}

} // namespace Portal::Answer
