// What a table tells its listener (CMD_S_) and what a seat asks of a table (CMD_C_).
//
// Until a hand ends, only the player's tiles and offers are told: such a field is 0 when it concerns another seat.
// Unless noted, a list of concealed tiles has the wild tiles first and the others ascending.
#pragma once

#include "rules/Types.h"

#include <optional>

namespace rules {

using Scores = PerSeat<std::int64_t>;
using ExchangeCards = std::array<int, 3>;

/// The hand has been dealt.
struct CMD_S_GameStart {
    int bankerSeat = 0;
    std::array<int, 2> dice{};
    int leftCardCount = 0;
    int actionMask = 0;
    int sendCard = kNoCard;       ///< the banker's fourteenth tile
    Cards handCards;              ///< the thirteen dealt tiles, plainly ascending
    int magicIndicator = kNoCard; ///< the turned-up tile, if one decided the wild tile
    int magicCard = kNoCard;
    bool huan3Zhang = false;                    ///< the exchange comes first
    std::optional<ExchangeCards> huan3TipCards; ///< in a variant that knows the exchange, even with the option off
};

/// A seat has drawn.
struct CMD_S_SendCard {
    int card = kNoCard;
    int actionMask = 0;
    int currentSeat = 0;
    bool fromTail = false; ///< the tile replaces a kong
};

/// A seat has discarded.
struct CMD_S_OutCard {
    int outSeat = 0;
    int outCard = kNoCard;
};

/// The player may claim a discard, or rob an added kong.
struct CMD_S_OperateNotify {
    int actionMask = 0;
    int actionCard = kNoCard;
    int providerSeat = 0;
};

/// A seat has made a chow, a pung or a kong.
struct CMD_S_OperateResult {
    int operateSeat = 0;
    int actionMask = 0;   ///< after a chow or pung, Gang if a concealed kong may follow
    int providerSeat = 0; ///< of an added kong, the provider of the pung; of a concealed one, the owner
    int operateCode = 0;
    int operateCard = kNoCard;
    int gangKind = GangKind::None;
};

/// A kong has been paid, just before its replacement tile is drawn.
struct CMD_S_GangResult {
    Scores gangScore{};
};

/// One discard that leaves the hand ready (ting). The three lists run side by side.
struct TingOption {
    int outCard = kNoCard;
    Cards huCard;            ///< the tiles that would then win
    std::vector<int> remain; ///< their copies that the player cannot see
    std::vector<int> multiplier;
};

/// The player's discards that leave the hand ready; never sent empty.
struct CMD_S_TING_DATA {
    std::vector<TingOption> options;
};

/// The answer to the change-one-tile prop; all empty on failure.
struct CMD_S_ChangeOneCard {
    bool success = false;
    int actionMask = 0;
    Cards handCards; ///< newCard among them
    int newCard = kNoCard;
};

/// The answer to the change-all-tiles prop.
struct CMD_S_ChangeAllCard {
    int actionMask = 0;
    Cards handCards;                            ///< sendCard among them
    int sendCard = kNoCard;                     ///< the tile that counts as drawn, if the player is the banker
    std::optional<ExchangeCards> huan3TipCards; ///< while the exchange option is on
};

/// What a seat's own horse points at.
struct MaiMaResult {
    static constexpr int Winner = 1;
    static constexpr int Loser = 2;
    static constexpr int Neither = 3;
};

/// The hand is over.
struct CMD_S_GameConclude {
    std::int64_t cellScore = 0; ///< the base stake
    Scores gameScore{};         ///< huScore + maiMaScore
    Scores huScore{};
    Scores maiMaScore{};
    int providerSeat = kNoSeat; ///< the winner itself if self-drawn; kNoSeat in a drawn hand
    int huCard = kNoCard;       ///< means nothing in a drawn hand
    PerSeat<int> huKind{};      ///< ActionCode::Hu for each winner
    PerSeat<CChiHuRight> huRight{};
    int nextBankerSeat = 0;
    PerSeat<Cards> handCards;   ///< without the winning tile
    PerSeat<Cards> anGangCards; ///< the tile of each concealed kong
    PerSeat<std::vector<tagWeaveItem>> weaveItems;
    Cards maiMaCards;       ///< the shared horses
    Cards maiMaHitCards;    ///< those of them that point at a winner
    int seatMaiMaCount = 0; ///< horses of each seat's own: 0, 1 or 2
    PerSeat<Cards> seatMaiMaCards;
    PerSeat<std::vector<int>> seatMaiMaResult; ///< a MaiMaResult for each of them
    PerSeat<bool> noMagicDouble{};             ///< the win was doubled for using no wild tile
};

/// A seat has chosen its three tiles for the exchange (huan 3 zhang).
struct CMD_S_Huan3Zhang {
    int seat = 0;
    ExchangeCards cards{};
};

/// To whom every seat gives its three tiles.
struct ExchangeDirection {
    static constexpr int Next = 1;
    static constexpr int Previous = 2;
    static constexpr int Opposite = 3;
};

/// The exchange has been carried out.
struct CMD_S_Huan3ZhangEnd {
    int exchangeDirection = 0;
    ExchangeCards receivedCards{};
    Cards handCards; ///< of a banker's fourteen, the last counts as drawn
    int actionMask = 0;
};

struct CMD_C_OutCard {
    int card = kNoCard;
};

struct CMD_C_OperateCard {
    int operateCode = ActionCode::Pass;
    int operateCard = kNoCard; ///< matters only for a kong on the seat's own turn
};

struct CMD_C_Huan3Zhang {
    ExchangeCards cards{};
};

} // namespace rules
