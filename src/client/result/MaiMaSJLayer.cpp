/*
 * Shows the horses of the four seats on plates round a title in the middle. init starts the whole
 * show at once, and fixed delays make the title land before the plates move.
 */
#include "client/result/MaiMaSJLayer.h"

#include "client/FlatTiles.h"
#include "client/Layout.h"

using namespace engine;
using namespace rules;

namespace client {
namespace {

// Indexed by seat. A start differs from its place in one coordinate only, so a plate moves
// straight in: seat 0 rises from y = -204 to 96.
constexpr PerSeat<Vec2> kPlateStarts{{{512, -204}, {1130, 288}, {512, 770}, {-106, 288}}};
constexpr PerSeat<Vec2> kPlatePlaces{{{512, 96}, {830, 288}, {512, 470}, {194, 288}}};
constexpr SeatHorseLook kHorse{.plate = kHorseTile, .markAt = {0, 0}, .markScale = 0.9f, .pitch = 102};

void addTitle(Node& content) {
    constexpr std::string_view kTitle = "SVMJ_MaiM.png";
    Node& centre = content.add(create<Node>()).at(fit(kScreenCentre));
    centre.add(sprite("SVMJ_MaiMD.png")).faded(0).run(fadeIn(0.5f));
    // Both actions run at once. The light has faded out after 0.2 + 0.5 + 0.3 + 1 = 2 s, so only
    // half of its 4 s turn is seen.
    centre.add(sprite("SVMJ_MaiMG.png"))
        .blended(kAdditive)
        .scaled(3)
        .faded(0)
        .run(rotateBy(4, 720))
        .run(sequence(fadeIn(0.2f), morph(0.5f, 1, 100), fadeIn(0.3f), fadeOut(1)));
    centre.add(sprite(kTitle)).scaled(3).faded(0).run(after(0.2f, morph(0.3f, 1, kOpaque)));
    // This copy appears at 0.5 s, just as the title above has shrunk to its size, and dissolves
    // from there.
    centre.add(sprite(kTitle)).hidden().run(sequence(after(0.5f, show()), dissolve(0.4f, 1.5f)));
}

} // namespace

bool MaiMaSJLayer::init(const CMD_S_GameConclude& record) {
    Dialog::init("MaiMaSJLayer");
    Node& content = addBackdrop();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Node& plate = content.add(sprite("SVMJ_MaiD.png"))
                          .at(fit(kPlateStarts[seat]))
                          .run(after(0.5f, moveTo(0.2f, fit(kPlatePlaces[seat]))));
        plate.add(seatHorses(kHorse, record, seat)).at(131, 60);
    }
    addTitle(content);
    return true;
}

} // namespace client
