#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace console {

/// A line that cannot be carried out.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A number in decimal or with 0x, perhaps negative. Throws a CommandError for anything else.
std::int64_t parseNumber(std::string_view word);
/// The same for an int. A larger number becomes the nearest int, so that a wrong request stays wrong.
int parseInt(std::string_view word);
/// The two sides of a word like "coin=5". Throws a CommandError if the separator is missing.
std::pair<std::string_view, std::string_view> splitAt(char separator, std::string_view word);

/// One line of a script, read word by word.
class CommandLine {
public:
    explicit CommandLine(std::string_view text);

    bool atEnd() const { return rest.empty(); }
    /// Takes the next word; throws a CommandError if there is none.
    std::string_view word();
    /// Takes the rest of the line.
    std::string_view text() { return std::exchange(rest, {}); }
    /// Throws a CommandError if a word is left.
    void expectEnd() const;

    /// Takes the last N words of the line as numbers.
    template <std::size_t N>
    std::array<int, N> numbers() {
        std::array<int, N> values{};
        for (int& value : values)
            value = parseInt(word());
        expectEnd();
        return values;
    }

private:
    std::string_view rest;
};

} // namespace console
