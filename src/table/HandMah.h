#pragma once

#include "table/Mah.h"

#include <optional>

class Direct;

/// One seat's row of concealed tiles. The points that it answers are in world space, for the animated hands.
class HandMah : public engine::Node {
public:
    /// The way that the drawn tile takes into a robot's row.
    struct Insertion {
        engine::Vec3 from;
        engine::Vec3 to;
        /// Whether it is carried; otherwise it is pushed up to the row's end.
        bool withTile;
    };
    struct Ends {
        engine::Vec3 right;
        engine::Vec3 left;
    };

    bool init(const Direct& direct);
    virtual void resetUI();

    /// From left to right.
    const std::vector<Mah*>& getMahs() const { return mahs; }
    Cards getValues() const;

    /// The deal: the tiles turn up four at a time, starting after `wait`.
    void takeFaPai(const Cards& values, float wait);
    /// The sort after the deal.
    void takeFaPaiArrange(const Cards& values);
    /// A draw. Answers where the tile stands, apart from the row.
    engine::Vec3 takeOneMah(int value, DrawStyle style);
    /// Removes one tile; the gap stays until the row is arranged.
    void outMah(Mah& mah);
    /// Closes the row after a discard. Answers what the seat's hand must act out, if anything.
    virtual std::optional<Insertion> takeOutCardArrange(const Cards& values);
    /// Closes the row after a meld.
    void takeOperateArrange(const Cards& values);
    /// Shows the row after the change-one-tile prop, with the new tile apart.
    void takeChangeOneCardArrange(const Cards& values, int value);
    /// Tiles leave in an exchange.
    virtual void delMahByChange(const Cards& values);
    /// Shows the row after an exchange; `drawn` stands apart unless it is negative.
    virtual void addMahByChange(const Cards& values, int drawn, const Cards& received);
    /// Lays the row open during play ("liang pai").
    void takeLiangPai(const Cards& values);
    /// Lays the row down at the end of a hand. With `shown`, the last value is the tile that `takeHuPai` placed.
    std::optional<Ends> takeTanPai(const Cards& values, bool shown);
    /// Shows a winning hand, whose last value is the winning tile. Answers where that tile lands.
    engine::Vec3 takeHuPai(const Cards& values);

protected:
    /// Adds a tile as a child, without giving it a place in the row.
    virtual Mah& newMah(int value);
    /// A tile of the row is about to go.
    virtual void onMahLeaving(const Mah&) {}

    /// Makes the row hold exactly `values`, reusing the tiles that it has. With `layout` they also take their places.
    void setMahs(const Cards& values, bool layout);
    /// Where tile `index` stands in the row as it is now.
    engine::Vec3 standingPlace(size_t index) const;
    /// Ends whatever the tiles were doing and slides them to their places.
    void slideIntoRow(float wait, float duration);
    /// Dims a tile that the local player may not discard.
    void dimIfLimited(Mah& mah) const;

    std::vector<Mah*> mahs;
    bool liangPai = false;

private:
    bool isLocal() const;
    void findMah(int value, size_t index);
    void removeMah(Mah& mah);
    void layOpen(size_t count);

    const Direct* directNode = nullptr;
};
