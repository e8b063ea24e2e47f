// Hands in the usual notation: "123m 456s 789p EEE 55m". E S W N are the winds; C F P the red, green and white dragon.
#pragma once

#include "rules/TileSet.h"

#include <string_view>

namespace rules::testing {

inline Cards tiles(std::string_view text) {
    Cards cards;
    std::size_t unsuited = 0;
    for (const char letter : text) {
        if (letter >= '1' && letter <= '9') {
            cards.push_back(letter - '0');
            ++unsuited;
        } else if (const auto suit = std::string_view("msp").find(letter); suit != std::string_view::npos) {
            for (int& card : std::span(cards).last(unsuited))
                card = makeCard(static_cast<int>(suit), card);
            unsuited = 0;
        } else if (const auto honour = std::string_view("ESWNCFP").find(letter); honour != std::string_view::npos) {
            cards.push_back(kEastWind + static_cast<int>(honour));
        }
    }
    return cards;
}

/// One tile, or kNoCard for "".
inline int tile(std::string_view text) {
    return text.empty() ? kNoCard : tiles(text).at(0);
}

/// Declared melds, a word each: "123m 555s EEEE".
inline std::vector<tagWeaveItem> melds(std::string_view text, int providerSeat = 0) {
    std::vector<tagWeaveItem> weaves;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        const Cards cards = tiles(word);
        const int alike = cards.size() == 4 ? ActionCode::Gang : ActionCode::Peng;
        const int kind = cards[0] == cards[1] ? alike : ActionCode::ChiLeft;
        weaves.push_back({.weaveKind = kind,
                          .centerCard = cards[0],
                          .gangKind = kind == ActionCode::Gang ? GangKind::Exposed : GangKind::None,
                          .providerSeat = providerSeat,
                          .cards = GetWeaveCard(kind, cards[0])});
    }
    return weaves;
}

/// A variant's rules engine with this wild tile ("" for none).
template <typename Logic>
Logic withWild(std::string_view wild) {
    Logic logic;
    logic.SetMagicIndex(wild.empty() ? kNoIndex : logic.SwitchToCardIndex(tile(wild)));
    return logic;
}

} // namespace rules::testing
