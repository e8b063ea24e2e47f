// A fixed run of robot hands whose records are summed up in one number. If a change to the rules code leaves the
// number alone, it has changed nothing that these hands can show.
#pragma once

#include <cstdint>

namespace console {

constexpr int kSignatureHands = 2000;

/// Plays the seeds 1 to kSignatureHands through the console, going round all variants and options; hashes every record.
std::uint64_t playSignature();

} // namespace console
