#pragma once

#include "table/Mah.h"

#include <optional>

/// One meld ("combo") as the table shows it.
struct ComboViewData {
    /// Where the provider sits, seen from the owner.
    enum Direction { Self, Next, Opposite, Previous };

    int operateCode = 0;
    int providerSeat = 0;
    Direction direction = Self;
    int gangKind = 0;
    /// The claimed tile comes first.
    Cards cards;
    /// From right to left; the fourth tile of an added kong comes last.
    std::vector<Mah*> mahs;
    /// Where along the row a tile that is added to this meld will lie.
    float addedTileX = 0;
};

/// One seat's melds, growing from its right to its left. The points that it answers are in world space.
class ComboMah : public engine::Node {
public:
    void resetUI();
    const std::vector<ComboViewData>& getMelds() const { return melds; }
    /// The x at which the next meld would start.
    float getCursor() const { return cursor; }

    /// Lays a meld, or turns a pung into an added kong. Answers where the seat's hand must go.
    std::optional<engine::Vec3> addComboMah(ComboViewData meld);
    /// Gives the fourth tile of an added kong up to the winner who robs it, and answers where it lay.
    std::optional<engine::Vec3> delOneMahByQiangGangHu(int card);
    /// Turns the concealed kongs ("an gang") face up, one value each.
    void tanPaiAnGang(const Cards& values);
    void setPromptColor(int card, bool withNeighbours);

private:
    Mah& newMah(int card);
    /// Creates the meld's tiles from the cursor on.
    void getComboViewData(ComboViewData& meld);
    engine::Vec3 layMeld(ComboViewData meld);
    engine::Vec3 addToPung(ComboViewData& pung, Cards cards);

    std::vector<ComboViewData> melds;
    float cursor = 0;
};
