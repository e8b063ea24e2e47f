#include "sound/Mp3.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace art::sound {

namespace {

using Bytes = std::vector<unsigned char>;
using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

constexpr size_t kFrameSamples = 1152;

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed");
    return result;
}

Encoder openEncoder(int channels) {
    // LAME fills tables that all its encoders share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 2);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

Bytes encode(const Signal& left, const Signal& right, int channels) {
    const Encoder encoder = openEncoder(channels);
    Bytes file(left.size() * 5 / 4 + 2 * 7200); // LAME's worst case, for the samples and for the flush
    int size = checked(
        lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), left.size(), file.data(), file.size()));
    size += checked(lame_encode_flush(encoder.get(), file.data() + size, file.size() - size));
    file.resize(size);
    // The first frame was left blank for the header, which only now is known.
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    return file;
}

/// The loop, with a frame of its end before it and a frame of its start after it.
Signal withMargins(const Signal& loop) {
    if (loop.size() < kFrameSamples)
        throw std::runtime_error("a loop is shorter than one MP3 frame");
    Signal signal(loop.end() - kFrameSamples, loop.end());
    signal.insert(signal.end(), loop.begin(), loop.end());
    signal.insert(signal.end(), loop.begin(), loop.begin() + kFrameSamples);
    return signal;
}

uint16_t crc16(std::span<const unsigned char> bytes) {
    constexpr uint16_t kPolynomial = 0xA001;
    uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return crc;
}

void putBigEndian(std::span<unsigned char> field, uint32_t value) {
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, value >>= 8)
        *byte = value & 0xFF;
}

/// Counts the margins as delay and padding in a stereo file's header, so that a decoder drops them too.
void hideMargins(std::span<unsigned char> file) {
    constexpr size_t kGapsOffset = 177; // 12 bits of delay, 12 of padding
    constexpr size_t kChecksumOffset = 190;
    const auto gaps = file.subspan(kGapsOffset, 3);
    putBigEndian(gaps, (gaps[0] << 16 | gaps[1] << 8 | gaps[2]) + (kFrameSamples << 12 | kFrameSamples));
    putBigEndian(file.subspan(kChecksumOffset, 2), crc16(file.first(kChecksumOffset)));
}

} // namespace

std::string encodeMp3(const Signal& signal) {
    const Bytes file = encode(signal, signal, 1);
    return {file.begin(), file.end()};
}

std::string encodeMp3Loop(const Stereo& loop) {
    // An encoder that saw silence beyond the two ends would ring there, and the seam would tick.
    Bytes file = encode(withMargins(loop.left), withMargins(loop.right), 2);
    hideMargins(file);
    return {file.begin(), file.end()};
}

} // namespace art::sound
