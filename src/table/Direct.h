#pragma once

#include "table/ComboMah.h"
#include "table/Hand.h"
#include "table/HandMah.h"
#include "table/OutMah.h"

/// One seat's place at the table. All four are the same layout, turned: x runs along the seat's edge, z toward it.
class Direct : public engine::Node {
public:
    bool init(int seat);

    int getSeat() const { return seat; }
    /// A `HeroHandMah` at the local seat.
    HandMah& getRow() const { return *mahRow; }
    OutMah& getPile() const { return *outMah; }
    ComboMah& getMelds() const { return *comboMah; }
    Hand& getHand() const { return *handModel; }
    /// The other hand, which only helps to lay the row down.
    Hand& getMirroredHand() const { return *mirroredHandModel; }

    /// How many tile widths left of the centre a row of `count` tiles starts, so that it keeps clear of the melds.
    float getLeftPosition(size_t count) const;

private:
    int seat = 0;
    HandMah* mahRow = nullptr;
    OutMah* outMah = nullptr;
    ComboMah* comboMah = nullptr;
    Hand* handModel = nullptr;
    Hand* mirroredHandModel = nullptr;
};
