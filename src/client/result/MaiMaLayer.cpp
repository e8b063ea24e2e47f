/*
 * Plays the turning over of the shared horses on a board that slides in. init starts the
 * animations together and orders them by delays alone: turnTime gives a horse its moment, and its
 * flip, its mark and the title's change are counted from such moments. Nothing waits for anything
 * else to finish, so a changed time has to be matched in the other helpers and in duration.
 */
#include "client/result/MaiMaLayer.h"

#include "app/MusicMgr.h"
#include "client/FlatTiles.h"
#include "client/Layout.h"
#include "client/Outcome.h"
#include "engine/flat/BitmapLabel.h"

using namespace engine;

namespace client {
namespace {

/// The board slides in, and then what lies on it.
constexpr float kSlide = 0.25f;

/// When a horse shows its face.
constexpr float turnTime(size_t index) {
    // The first horse turns at frame 49 and the next ones 20 frames apart. Given the number of
    // horses, it yields the beat after the last one: of 4 horses the last turns at frame 109, and
    // turnTime(4) is frame 129.
    return frames(49 + 20 * index);
}

Vec2 horsePlace(size_t index, size_t count) {
    // Rows of 4 and 6 are spread about the title's x of 320: four stand at 163, 270, 377 and 484.
    // Other counts start at 60 and go on in steps of 78.
    const auto [first, pitch] = count == 4 ? std::pair{163, 107} : count == 6 ? std::pair{158, 72} : std::pair{60, 78};
    return {first + pitch * index, 79};
}

/// The font draws each of these letters as a character of the title.
void addTitle(Node& board, const std::string& font, size_t horseCount, size_t hitCount) {
    constexpr Vec2 kPlace{320, 215};
    const std::string hits = "Z" + std::to_string(hitCount) + "m";
    BitmapLabel& title = board.add(bitmapLabel("HJMm", font)).at(320, 90).faded(0);
    const auto showHorseHitCount = [&title, hits] { title.setString(hits); };
    // A delay inside a sequence counts from the end of the step before, so the squeeze begins
    // turnTime after the 0.5 s of waiting and rising. The text is swapped at zero width, where the
    // change can't be seen.
    title.run(sequence(after(kSlide, together(moveTo(kSlide, kPlace), fadeIn(kSlide))),
                       after(turnTime(horseCount), scaleTo(frames(5), 0, 1)), call(showHorseHitCount),
                       scaleTo(frames(5), 1, 1)));
    board.add(bitmapLabel(hits, font))
        .at(kPlace)
        .hidden()
        .run(sequence(after(turnTime(horseCount) + frames(40), show()), dissolve(frames(10), 2)));
}

// Three sprites share the place: a copy that fades in, dissolves and brings the sound, the mark
// that stays, and a glow that follows 5 frames later. A miss has no sound.
void addHitMarks(Node& board, Vec2 place, float turn) {
    const auto playHorseOpenSound = [] { playSound("kaima"); };
    board.add(sprite(kHitMark))
        .at(place)
        .scaled(0.95f)
        .faded(0)
        .run(sequence(after(turn, playHorseOpenSound), fadeIn(frames(5)), dissolve(frames(14), 1.5f)));
    board.add(sprite(kHitMark))
        .at(place)
        .scaled(0.95f)
        .hidden()
        .run(sequence(after(turn, show()), scaleTo(frames(3), 1), scaleTo(frames(2), 0.95f)));
    board.add(sprite("HuJiaMaiMa_guang.png"))
        .at(place)
        .blended(kAdditive)
        .scaled(0.5f, 1)
        .faded(0)
        .run(sequence(after(turn + frames(5), morph(frames(15), 1, kOpaque)), dissolve(frames(11), 0.6f)));
}

void addMissMark(Node& board, Vec2 place, float turn) {
    board.add(sprite(kMissMark))
        .at(place)
        .scaled(0)
        .faded(0)
        .run(sequence(after(turn, morph(frames(8), 1, kOpaque)), scaleTo(frames(2), 0.95f)));
}

void addHorse(Node& board, int card, Vec2 place, float turn) {
    // The edge-on picture is shown for the 2 frames before turn, so that the face appears just
    // when the marks start.
    constexpr float kOnEdge = frames(2);
    Sprite& tile = board.add(sprite("HuJiaMaiMa_MaJF.png")).at(place + Vec2{1000, 0});
    Sprite& face = addFace(tile, kHorseTile, card).hidden();
    const auto flipHorseToEdge = [&tile] { tile.setImage("HuJiaMaiMa_MaJC.png"); };
    const auto flipHorseToFace = [&tile, &face] {
        tile.setImage(kHorseTile.image);
        face.setVisible(true);
    };
    // The slide and the flip are two actions side by side, both counted from the opening. The tile
    // sets out when the board has arrived and is in place after 0.5 s.
    tile.run(after(kSlide, moveTo(kSlide, place)));
    tile.run(sequence(after(turn - kOnEdge, flipHorseToEdge), after(kOnEdge, flipHorseToFace)));
}

} // namespace

bool MaiMaLayer::init(const VariantTraits& variant, const rules::CMD_S_GameConclude& record) {
    Dialog::init("MaiMaLayer");
    Node& board = addBackdrop()
                      .add(sprite("HuJiaMaiMa_Di.png"))
                      .at(fit(1500, kScreenCentre.y))
                      .faded(0)
                      .run(together(moveTo(kSlide, fit(kScreenCentre)), fadeIn(kSlide)));

    const Cards& horses = record.maiMaCards;
    addTitle(board, variant.asset("MaiM.fnt"), horses.size(), record.maiMaHitCards.size());
    for (size_t i = 0; i < horses.size(); ++i) {
        const Vec2 place = horsePlace(i, horses.size());
        if (isHorseHit(record, horses[i]))
            addHitMarks(board, place, turnTime(i));
        else
            addMissMark(board, place, turnTime(i));
        addHorse(board, horses[i], place, turnTime(i));
    }
    return true;
}

float MaiMaLayer::duration(size_t horseCount) {
    // Matches the end of addTitle's dissolving copy, which appears 40 frames after the beat that
    // follows the last horse and takes 10 more. For 4 horses that is 129 + 50 = 179 frames.
    return turnTime(horseCount) + frames(50);
}

} // namespace client
