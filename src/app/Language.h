#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The game's worded texts, by key.
class LanguageTable {
public:
    /// Takes the string members of one flat JSON object. Anything else leaves the table empty.
    void load(const std::string& json);
    /// A key that has no text is reported, and stands for itself.
    std::string find(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> texts;
};

/// `text` with `number` in the place of its first "%d". The rest is literal.
std::string withNumber(std::string text, std::int64_t number);

/// The text of a language key.
std::string tr(std::string_view key);
/// The same, with `number` in the place of its first "%d".
std::string tr(std::string_view key, std::int64_t number);
