#pragma once

#include "table/HandMah.h"
#include "table/TingItem.h"

class TingTip;

/// The local player's row: it answers touches, selects tiles for an exchange and shows the ready-hand hints.
///
/// Touch points are world points on the hand camera's near plane.
class HeroHandMah : public HandMah {
public:
    void resetUI() override;
    std::optional<Insertion> takeOutCardArrange(const Cards& values) override;
    void delMahByChange(const Cards& values) override;
    void addMahByChange(const Cards& values, int drawn, const Cards& received) override;

    /// The first tile that the ray meets.
    Mah* hitTest(const engine::Ray& ray) const;
    /// Picks the tile under the finger. A miss lowers every tile and answers false.
    bool onTouchBegin(engine::Vec3 point);
    /// Once the finger has left the picked tile, a ghost of it follows.
    void onTouchMove(engine::Vec3 point);
    /// Raises the picked tile, or answers it when the touch means to discard it.
    Mah* onTouchEnd(engine::Vec3 point);
    /// Drops the pick and the ghost.
    void cancelTouch();

    /// Starts a selection of as many tiles as `values` holds, with those raised.
    void setChangeUp(const Cards& values);
    /// Sliding off the picked tile drops it.
    void onTouchMoveChange(engine::Vec3 point);
    /// Toggles the picked tile and answers the selection; nothing when no tile was picked.
    Cards onTouchEndChange();

    /// Lowers every tile and clears the tint on the table.
    void putDownAllMah();
    /// Raises one tile for each value: for a second, unless `keepUp`.
    void setPutUpMah(const Cards& values, bool keepUp, bool fromLeft);
    void refreshLimitCard();

    /// An empty list changes nothing.
    void showTingTip(const std::vector<TingItem>& items);
    void hideTingTip();

protected:
    Mah& newMah(int value) override;
    void onMahLeaving(const Mah& mah) override;

private:
    bool isOverPick(engine::Vec3 point) const;
    void raiseAlone(Mah& mah);
    /// Shows what discarding the raised tile would lead to.
    void showTingInfo(const Mah& mah);
    Cards getRaisedValues() const;

    engine::Weak<TingTip> tingTipNode;
    engine::Weak<Mah> touchMah;
    /// Exists exactly while the pick is being dragged.
    engine::Weak<Mah> ghostMah;
    size_t changeCount = 0;
};
