#include "engine/platform/Envelope.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine::fileEnvelope {

namespace {

constexpr auto envelopeKey = std::to_array<std::uint32_t>({ENVELOPE_KEY});
static_assert(envelopeKey.size() == 10, "TESSMARK_ENVELOPE_KEY takes ten words");

constexpr std::string_view kStartMarker = "*&";
constexpr std::string_view kEndMarker = "[|";
constexpr std::size_t kShortestWrapped = 10;
constexpr std::size_t kShortestUnwrapped = 100;
constexpr std::size_t kWordSize = sizeof(std::uint32_t);

/// XORs each whole little-endian word with the key, so it is its own inverse.
void scramble(std::span<char> payload) {
    for (std::size_t i = 0; i < payload.size() / kWordSize * kWordSize; ++i) {
        const std::uint32_t word = envelopeKey[i / kWordSize % envelopeKey.size()];
        payload[i] ^= static_cast<char>(word >> (i % kWordSize * 8));
    }
}

void shortsize(std::string& buffer, std::size_t size) {
    buffer.resize(size);
}

} // namespace

bool getFullPathAndFilenameData(std::string_view payload, std::string& out) {
    out = payload;
    if (out.size() < kShortestWrapped)
        return false;

    scramble(out);
    out.insert(0, kStartMarker).append(kEndMarker);
    return true;
}

bool getInstane(std::string& buffer) {
    if (buffer.size() < kShortestUnwrapped || !buffer.starts_with(kStartMarker) || !buffer.ends_with(kEndMarker))
        return false;

    buffer.erase(0, kStartMarker.size());
    shortsize(buffer, buffer.size() - kEndMarker.size());
    scramble(buffer);
    return true;
}

} // namespace engine::fileEnvelope
