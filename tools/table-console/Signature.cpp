#include "Signature.h"

#include "Console.h"

#include <array>
#include <sstream>

namespace console {
namespace {

/// Counts through the options like an odometer whose wheels have no common period.
void writeHand(std::ostream& script, int seed) {
    constexpr std::array kGameIds{1, 2, 4};
    const int gameId = kGameIds[seed % 3];
    script << "table " << gameId << " magicMode=" << seed % 4 + 1 << " maiMaMode=" << seed % 7 + 1
           << " maiMaPaiMode=" << seed % 5 % 2 + 1 << " cellMode=" << seed % 11 % 2 + 1
           << " siGuiHuPai=" << seed % 17 % 2;
    if (gameId != 1) // the options that a game does not have are not written
        script << " jiHuDianPao=" << seed % 13 % 2 << " yiPaoDuoXiang=" << seed % 19 % 2;
    if (gameId == 4)
        script << " huan3Zhang=" << seed % 23 % 2;
    script << '\n'
           << "player play=" << seed % 29 % 5 << " csw=" << seed % 31 % 4 << " csl=" << seed % 37 % 3
           << " coin=" << 49999 + seed % 41 % 4 << '\n'
           << "banker " << seed % 43 % 4 << "\nseed " << seed << "\nstart\nplay\n";
}

/// A stream buffer that keeps only the FNV-1a hash of what is written to it.
class Hasher final : public std::streambuf {
public:
    std::uint64_t getHash() const { return hash; }

private:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        for (const unsigned char byte : std::string_view(text, size))
            hash = (hash ^ byte) * 0x100000001B3;
        return size;
    }

    std::uint64_t hash = 0xCBF29CE484222325;
};

} // namespace

std::uint64_t playSignature() {
    std::stringstream script;
    for (int seed = 1; seed <= kSignatureHands; ++seed)
        writeHand(script, seed);

    Hasher hasher;
    std::ostream answers(&hasher);
    runScript(script, answers);
    return hasher.getHash();
}

} // namespace console
