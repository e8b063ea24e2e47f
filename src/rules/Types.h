// The vocabulary of the game: seats, tiles, actions, melds and rights.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rules {

constexpr int kSeatCount = 4;
constexpr int kPlayerSeat = 0;
constexpr int kNoSeat = -1;

template <typename T>
using PerSeat = std::array<T, kSeatCount>;

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

/// The seat that plays `turns` after this one.
constexpr int nextSeat(int seat, int turns = 1) {
    return (seat + turns) % kSeatCount;
}

/// How many turns `to` plays after `from`: 0 to 3.
constexpr int seatDistance(int from, int to) {
    return (to - from + kSeatCount) % kSeatCount;
}

// A tile value ("card") has its suit in the high nibble and its rank in the low one: 0x01-0x09, 0x11-0x19 and
// 0x21-0x29 are the suits, 0x31-0x34 the winds and 0x35-0x37 the dragons.
constexpr int kNoCard = 0; ///< also a tile whose face is withheld
constexpr int kEastWind = 0x31;
constexpr int kNorthWind = 0x34;
constexpr int kRedDragon = 0x35;
constexpr int kGreenDragon = 0x36;
constexpr int kWhiteDragon = 0x37;
inline constexpr std::array kDragons{kRedDragon, kGreenDragon, kWhiteDragon};

constexpr int kHonourSuit = 3;
constexpr int kRanksPerSuit = 9;
constexpr int kHonourKinds = 7;
constexpr int kCopiesPerKind = 4;

constexpr int suitOf(int card) {
    return card >> 4;
}
constexpr int rankOf(int card) {
    return card & 0xF;
}
constexpr int makeCard(int suit, int rank) {
    return suit << 4 | rank;
}
constexpr bool isHonour(int card) {
    return suitOf(card) == kHonourSuit;
}
constexpr bool isWind(int card) {
    return card >= kEastWind && card <= kNorthWind;
}
constexpr bool isDragon(int card) {
    return card >= kRedDragon && card <= kWhiteDragon;
}
/// The 1 or the 9 of a suit.
constexpr bool isTerminal(int card) {
    return !isHonour(card) && (rankOf(card) == 1 || rankOf(card) == kRanksPerSuit);
}

using Cards = std::vector<int>;

/// The tiles of a hand that waits; the seat on turn holds one more. A kong counts as three.
constexpr int kHandSize = 13;
constexpr int kMeldsPerHand = 4;

/// The bits of an action mask.
struct ActionCode {
    static constexpr int Pass = 0;
    static constexpr int ChiLeft = 0x01;   ///< chow, the claimed tile lowest
    static constexpr int ChiCenter = 0x02; ///< chow, the claimed tile in the middle
    static constexpr int ChiRight = 0x04;  ///< chow, the claimed tile highest
    static constexpr int Peng = 0x08;      ///< pung
    static constexpr int Gang = 0x10;      ///< kong
    static constexpr int Ting = 0x20;      ///< ready hand
    static constexpr int Hu = 0x40;        ///< win

    static constexpr int AnyChi = ChiLeft | ChiCenter | ChiRight;
    static constexpr int PengOrGang = Peng | Gang;
};

struct GangKind {
    static constexpr int None = 0;
    static constexpr int Add = 1;       ///< a tile added to an own pung
    static constexpr int Exposed = 2;   ///< made with a discard
    static constexpr int Concealed = 3; ///< all four from the hand
};

/// A meld that a seat has declared.
struct tagWeaveItem {
    int weaveKind = 0;  ///< one ActionCode
    int centerCard = 0; ///< of a chow, the claimed tile
    int gangKind = GangKind::None;
    int providerSeat = 0;
    std::array<int, 4> cards{}; ///< the claimed tile first; the fourth is 0 unless a kong

    bool operator==(const tagWeaveItem&) const = default;
};
using Weaves = std::span<const tagWeaveItem>;

/// The rights of one win: bits of the variant's WinRight.
using CChiHuRight = std::uint32_t;

/// A right, and the language key that names it on the result screen.
struct RightLabel {
    CChiHuRight right;
    std::string_view key;
};

} // namespace rules
