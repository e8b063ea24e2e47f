#pragma once

#include "table/Mah.h"

#include <optional>

/// One seat's discards, face up in layers of three rows of eight. The points that it answers are in world space.
class OutMah : public engine::Node {
public:
    void resetUI();
    /// Oldest first.
    const std::vector<Mah*>& getMahs() const { return tiles; }

    /// Gives the tile the next cell, where it appears after `wait`. Answers the cell's centre.
    engine::Vec3 addOutMah(int card, float wait);
    /// Removes the newest tile of that value.
    void delOneMah(int card);
    /// Gives the newest tile up to a winner if it has that value, and answers where it lay.
    std::optional<engine::Vec3> delOneMahByHu(int card);
    void setPromptColor(int card, bool withNeighbours);

    /// The column, layer and row of the n-th discard, counted from 1.
    static engine::Vec3 getMahPos(int n);

private:
    std::vector<Mah*> tiles;
};
