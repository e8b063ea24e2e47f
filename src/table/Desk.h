#pragma once

#include "engine/space/Sprite3D.h"

class Countdown;

/// The furniture: the floor, the table with its lift, the wind box, the dice and the clock in the centre.
class Desk : public engine::Node {
public:
    bool init();
    void resetUI();

    /// Lays a 2D node on the felt. `point` is measured from the centre, x to the right and y away from the viewer.
    void addOnTop(engine::Ref<engine::Node> node, engine::Vec2 point);
    /// From 0, dark, to 255.
    void setRoomBrightness(int brightness);
    /// Turns the wind box so that East faces the banker.
    void setEast(int seat);
    /// The strips under the wall sink, and come up again with it.
    void runLift();
    /// Rolls the dice when the hand has reached them. Faces are 1 to 6.
    void rollDice(int first, int second);
    /// Counts down in the centre while the seat's wind blinks.
    void startClock(int seat, int seconds);
    void stopClock();

private:
    void addDice();
    /// Shows the marker of one wind, counted from East, and answers it; -1 shows none.
    engine::Node* showWind(int wind);

    engine::Sprite3D* background = nullptr;
    engine::Sprite3D* tableModel = nullptr;
    engine::Sprite3D* lift = nullptr;
    engine::Sprite3D* windBox = nullptr;
    engine::Sprite3D* clockBox = nullptr;
    engine::Sprite3D* diceBox = nullptr;
    engine::Sprite3D* dice1 = nullptr;
    engine::Sprite3D* dice2 = nullptr;
    Countdown* clock = nullptr;
    int eastSeat = 0;
};
