#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text. A malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// Takes the last code point off UTF-8 text.
void dropLastCodePoint(std::string& text);

} // namespace engine
