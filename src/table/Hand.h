#pragma once

#include "engine/space/Sprite3D.h"
#include "table/TableFrame.h"

class BatchSprite3D;

/// One way to throw a discard, in frames of the hand's clip.
struct OutCardHandAction {
    int startFrame;
    /// When the tile leaves the hand.
    int releaseFrame;
    int endFrame;
    int soundId;
    int soundDelayFrames;
    /// The hand is not seen to hold the tile.
    bool emptyHand = false;
};

/// The animated hand and forearm of one seat. Each gesture cuts the last one short; its points are in world space.
class Hand : public engine::Sprite3D {
public:
    bool init(int seat, std::string_view modelPath);

    /// Replaces the four usual styles of discard, which count from 1. A style that is not there throws nothing.
    void setOutCardAction(std::vector<OutCardHandAction> actions) { outCardActions = std::move(actions); }
    /// The seconds until the discard leaves the hand, and those of the whole throw.
    float getOutCardActTime1(int style) const;
    float getOutCardActTime(int style) const;

    /// Throws a discard.
    void doOutCardAct(int value, int style, engine::Vec3 point);
    /// Starts the dice.
    void doTakeDiceAct();
    /// Turns up the tile that decides the wild tile.
    void doTakeMammonAct(engine::Vec3 point);
    /// Places a meld, or adds a fourth tile to a pung.
    void doAddComboAct(engine::Vec3 point, int code, int gangKind);
    /// Sorts a robot's drawn tile into its row: carried there, or pushed up to the row's end.
    void doOutCardArrangeAct(engine::Vec3 from, engine::Vec3 to, bool withTile);
    /// Lays one end of a row down.
    void doTanPaiAct(engine::Vec3 point);
    /// Slaps the winning tile down.
    void doShowHuCardAct(int value, engine::Vec3 point);
    /// Shows the local player a wild or winning tile as it is drawn.
    void doMoMammonAct(int value, engine::Vec3 point);

private:
    const OutCardHandAction* findOutCardAction(int style) const;
    /// Ends the last gesture and waits at `point`, empty and transparent.
    void reachFor(engine::Vec3 point);
    /// Puts a transparent tile into the grip.
    engine::Placed<BatchSprite3D> setHandMahValue(int value, std::string_view material, unsigned lightMask);

    int seat = 0;
    std::vector<OutCardHandAction> outCardActions;
    engine::Node* gripNode = nullptr;
    /// Runs the delayed sounds, which a new gesture must not cancel.
    engine::Node* soundNode = nullptr;
};
