#pragma once

#include "rules/PlayerData.h"

#include <array>
#include <cstdint>

class LanguageTable;

/// The consumable items. The stock has a fourth kind, which nothing offers.
enum class PropType { ChangeOneCard, ChangeAllCard, LookOtherCard, Unoffered };

struct PropItem {
    PropType type = PropType::ChangeOneCard;
    int cnt = 0;
};

enum class HandOutcome { Win, Draw, Loss };

/// All that lasts from one hand to the next.
struct Profile {
    /// By seat.
    std::array<PlayerData, 4> players;
    bool mahByOneTouch = false;
    int robotSpeed = 1;
    std::array<PropItem, 4> props{
        {{PropType::ChangeOneCard}, {PropType::ChangeAllCard}, {PropType::LookOtherCard}, {PropType::Unoffered}}};

    /// A newcomer's.
    static Profile makeDefault(const LanguageTable& language);

    /// Null when there is none.
    PlayerData* findPlayer(int id);
    PropItem* findProp(PropType type);
};

/// Changes the balance. A player who is left with nothing starts afresh.
void addCoins(PlayerData& player, std::int64_t delta);
/// Counts one hand, with the runs of wins and losses.
void bookHand(GameStat& stat, HandOutcome outcome);
/// The experience that a hand is worth.
int experienceFor(HandOutcome outcome);
