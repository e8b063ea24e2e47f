/*
 * Decodes UTF-8 byte by byte and trims it by whole code points, both by telling continuation bytes
 * (10xxxxxx) from the rest.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int promised = std::countl_one(lead);
        // The leading ones give the sequence's length: 0xE2 promises 3 bytes, and the mask 0x7F >>
        // 3 keeps its low 4 bits, 2.
        char32_t code = lead & (0x7F >> promised);
        int length = 1;
        // A byte that doesn't continue the sequence is left for the next round, so a cut-off
        // character doesn't swallow its neighbour.
        for (; length < promised && i < text.size() && isContinuation(text[i]); ++length)
            code = code << 6 | (text[i++] & 0x3F);
        // A promise of 1 is a continuation byte without a lead.
        const bool sound = promised == 0 || (promised > 1 && length == promised && code <= kLastCodePoint);
        codes.push_back(sound ? code : kReplacement);
    }
    return codes;
}

void dropLastCodePoint(std::string& text) {
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace engine
