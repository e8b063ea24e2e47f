#pragma once

#include <string>
#include <string_view>

/// The wrapping of saved files: a start marker, the payload scrambled word by word, an end marker.
/// It discourages casual editing and is no encryption.
namespace engine::fileEnvelope {

/// Wraps `payload` into `out`. One of under ten bytes is copied plain, and the answer is false.
bool getFullPathAndFilenameData(std::string_view payload, std::string& out);
/// Unwraps in place. False, with `buffer` unchanged, unless it has 100 bytes or more and both markers.
bool getInstane(std::string& buffer);

} // namespace engine::fileEnvelope
