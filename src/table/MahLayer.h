#pragma once

#include "engine/scene/Layer.h"
#include "table/Mah.h"
#include "table/TingItem.h"

#include <array>

class Countdown;
class Desk;
class Direct;
class HeroHandMah;
class TableCameras;
class TableEffects;
class WallMah;

/// The 3D table of every variant. The game scene stages each event through it; it only animates, and decides nothing.
///
/// The running variant must exist before it is made.
class MahLayer : public engine::Layer {
public:
    using Hands = std::array<Cards, kSeatCount>;
    /// Where a drawn tile leaves the wall.
    enum class WallEnd { Back = -1, None = 0, Front = 1 };

    bool init();

    /// Lays a label or a picture on the felt.
    void addDeskNode(engine::Ref<engine::Node> node, engine::Vec2 point);
    void addDeskLable(engine::Ref<engine::Node> label, engine::Vec2 point) { addDeskNode(std::move(label), point); }
    /// What the seat shows: its row, pile and melds.
    const Direct& getDirect(int seat) const { return *directs[seat]; }

    // The opening of a hand

    void resetUI();
    void setEast(int seat);
    void appearWall();
    void moveCamera2Game();
    /// Anything but two dice does nothing.
    void takeDice(int seat, std::span<const int> dice);
    /// The deal, the banker first. Wall indexes count from 1.
    void takeFaPai(const Hands& hands, int wallStartIndex, int bankerSeat);
    /// Sorts the local hand; the robots' show no order.
    void takeFaPaiArrange(int seat, const Cards& cards);
    /// Turns up the wall tile that decides the wild tile.
    void appearMammon(int card, bool fromFront, bool closeUp);
    void removeWallMammon();

    // Play

    /// A draw.
    void takeOneMah(int seat, int card, WallEnd wallEnd, DrawStyle style);
    /// A discard, thrown in style 1 to 4. Answers the seconds that it takes.
    float onUserOutCard(int seat, int card, int style);
    /// Close the seat's row after its discard, and after its meld. The local hand then soon answers touches again.
    void takeOutCardArrange(int seat, const Cards& cards);
    void takeOperateArrange(int seat, const Cards& cards);
    /// Lays a meld; `cards` starts with the claimed tile.
    void addComboMah(int seat, int code, int providerSeat, const Cards& cards, int gangKind);
    /// Takes a claimed tile off the seat's pile.
    void delOutCard(int seat, int card);
    /// Tints the discards and melds that match `card`; 0 clears the tint.
    void setPromptColor(int card, bool withNeighbours);
    void showTingTip(const std::vector<TingItem>& items);
    void hideTingTip();
    void takeChangeOneCardArrange(const Cards& cards, int sendCard);
    /// Lays the seat's row open during play.
    void setLiangPai(int seat);
    /// The tiles of the seat's row, from left to right.
    std::vector<Mah*> getMahListBySeat(int seat) const;
    /// Dims the local tiles that may not be discarded.
    void refreshLimitCard();

    // The end of a hand

    /// Lays the seat's row down; `shown` after `userShowHuCard`.
    void tanPai(int seat, const Cards& cards, bool shown);
    void tanPaiAnGang(int seat, const Cards& cards);
    /// Shows a winner's hand, whose last tile is the winning one.
    void userShowHuCard(int seat, const Cards& cards);
    /// Takes the tile that a hand was won on from its provider's pile, or from its kong.
    void showHuDiscardCard(int seat, int card, bool robbedKong);

    // The exchange

    /// Lets the player select tiles, starting from `tiles`. `callback` hears every selection, the first at once.
    void startChangeMah(const Cards& tiles, std::function<void(const Cards&)> callback);
    /// The seat's tiles leave its row; for the local seat the selection ends.
    void delMahByChange(int seat, const Cards& tiles);
    /// Shows every row after the exchange, with the tiles that the local player received raised.
    void onChangeMahEnd(const Hands& hands, int drawnTile, int drawSeat, const Cards& raised);

    // The clocks

    void startClock(int seat, int seconds);
    void stopClock();
    void startPersonalClock(int seconds);
    void stopPersonalClock();

    // Touch

    /// Switching touch off also drops a held tile and cancels a pending return of touch.
    void setCanTouchMah(bool on);
    bool isCanTouchMah() const { return canTouchMah; }
    /// While this is off, `setCanTouchMah` changes nothing.
    void setTouchRight(bool on) { touchRight = on; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    HeroHandMah& hero() const;
    void removeLocalDiscard(int card);
    /// Clears the view for a seat's reveal, which brings the local row down onto the table.
    void prepareReveal(int seat);
    void enableTouchAfter(float seconds);
    engine::Vec3 touchPoint(const engine::Touch& touch) const;
    void requestDiscard(Mah& mah);

    TableCameras* cameras = nullptr;
    Desk* desk = nullptr;
    TableEffects* effects = nullptr;
    Countdown* personalClock = nullptr;
    WallMah* wall = nullptr;
    std::array<Direct*, kSeatCount> directs{};
    /// Runs the delayed return of touch.
    engine::Node* delayNode = nullptr;

    int lastPromptValue = 0;
    bool canTouchMah = false;
    bool touchRight = true;
    /// The tile that a touch has released, while the table considers the discard.
    engine::Weak<Mah> selectedMah;
    /// Set exactly while the local hand is in exchange selection.
    std::function<void(const Cards&)> changeCallback;
};
