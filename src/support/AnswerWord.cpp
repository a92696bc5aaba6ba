/*
 * Finds an answer word that stands alone in a device line, skipping echoes of the sent line.
 */
#include "support/AnswerWord.h"

namespace Portal::Answer {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool EndsWord(std::string_view line, size_t at)
{
    return at == line.size() || IsBlank(line[at]) || line[at] == '=' || line[at] == '\r' || line[at] == '\n';
}

} // namespace

size_t FindWord(std::string_view line, std::string_view word)
{
    if (word.empty() || (!line.empty() && line[0] == EchoMark))
        return std::string_view::npos;
    // A word ending in "=" is followed by its value, so there is no end check; otherwise the match
    // must end the word.
    const bool valued = word.back() == '=';
    // Matches are tried one after another. For "a+ok +ok", the match at 1 follows "a" and is
    // skipped; the one at 5 is returned.
    for (size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const bool starts = at == 0 || IsBlank(line[at - 1]);
        if (starts && (valued || EndsWord(line, at + word.size())))
            return at;
    }
    return std::string_view::npos;
}

} // namespace Portal::Answer
