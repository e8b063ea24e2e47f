/*
 * Fills placeholders in a text from a map of values. fillIn goes from one pair of braces to the
 * next and hands what lies between to evaluate, which looks up a lone name or works out a sum.
 * Inserted values are not scanned again, so braces inside a value stay as they are.
 */
#include "pictures/Template.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace art {

namespace {

const std::string& valueOf(const std::string& name, const Values& values) {
    const auto found = values.find(name);
    if (found == values.end())
        throw std::runtime_error(fmt::format("no value for '{}'", name));
    return found->second;
}

double numberOf(const std::string& word, const Values& values) {
    // A name in the map wins over reading the word as a number.
    const std::string& text = values.contains(word) ? valueOf(word, values) : word;
    double number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        throw std::runtime_error(fmt::format("'{}' is not a number", word));
    return number;
}

double apply(char operation, double left, double right) {
    switch (operation) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
    default: throw std::runtime_error(fmt::format("'{}' is not an operation", operation));
    }
}

std::string evaluate(std::string_view expression, const Values& values) {
    std::istringstream words{std::string(expression)};
    std::string word;
    words >> word;
    // A lone word yields its text unchanged, so it need not be a number, but it must be a known
    // name: `{{12}}` fails unless there is a value called 12.
    if ((words >> std::ws).eof())
        return valueOf(word, values);
    double result = numberOf(word, values);
    // There is no precedence: with a width of 20, `2 + width / 2` gives 22 / 2 = 11. Words end at
    // spaces, so `width/2` would be looked up as one name.
    for (char operation = 0; words >> operation >> word;)
        result = apply(operation, result, numberOf(word, values));
    // Gives at most six significant digits and drops trailing zeros, so 16.0 is written as 16.
    return fmt::format("{:g}", result);
}

} // namespace

std::string fillIn(std::string_view text, const Values& values) {
    std::string filled;
    for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
        const size_t close = text.find("}}", open);
        if (close == std::string_view::npos)
            throw std::runtime_error("a '{{' is never closed");
        filled += text.substr(0, open);
        filled += evaluate(text.substr(open + 2, close - open - 2), values);
        text.remove_prefix(close + 2);
    }
    return filled += text;
}

} // namespace art
