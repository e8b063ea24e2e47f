/*
 * Splits a line into words and turns words into numbers, with a CommandError for whatever does not
 * fit. The words are views into the caller's text, which must outlive them.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

namespace console {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

std::int64_t parseNumber(std::string_view word) {
    const bool negative = word.starts_with('-');
    std::string_view digits = word.substr(negative ? 1 : 0);
    const bool hex = digits.starts_with("0x") || digits.starts_with("0X");
    digits.remove_prefix(hex ? 2 : 0);

    std::int64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, value, hex ? 16 : 10);
    // from_chars takes a minus sign of its own, so without the last test "--5" would pass as 5.
    // The test of stop refuses trailing characters, as in "12a".
    if (failure != std::errc() || stop != end || digits.starts_with('-'))
        throw CommandError("not a number: " + std::string(word));
    return negative ? -value : value;
}

int parseInt(std::string_view word) {
    // A plain cast would turn 4294967297 into 1; the clamp makes it 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(parseNumber(word), INT_MIN, INT_MAX));
}

std::pair<std::string_view, std::string_view> splitAt(char separator, std::string_view word) {
    const auto place = word.find(separator);
    if (place == std::string_view::npos)
        throw CommandError(std::string("no '") + separator + "' in " + std::string(word));
    // Splits at the first separator: "a=b=c" gives "a" and "b=c".
    return {word.substr(0, place), word.substr(place + 1)};
}

CommandLine::CommandLine(std::string_view text) : rest(trimmed(text)) {}

std::string_view CommandLine::word() {
    if (atEnd())
        throw CommandError("an argument is missing");
    const std::string_view first = rest.substr(0, rest.find_first_of(kBlanks));
    rest = trimmed(rest.substr(first.size()));
    return first;
}

void CommandLine::expectEnd() const {
    if (!atEnd())
        throw CommandError("unexpected: " + std::string(rest));
}

} // namespace console
