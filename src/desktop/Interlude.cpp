/*
 * Shows a full-screen countdown in which a one-second schedule and the skip button both lead to
 * end, which takes the dialog down and reports the matching code. The callback is stored before
 * either can fire.
 */
#include "desktop/Interlude.h"

#include "app/AdvertMgr.h"
#include "app/Language.h"
#include "app/SceneMgr.h"
#include "dialogs/LobbyBackdrop.h"
#include "engine/flat/ColorLayer.h"
#include "engine/flat/Sprite.h"

using namespace engine;

namespace desktop {

namespace {

constexpr Color kJade{10, 48, 38};
constexpr Color kGold{255, 214, 120};
constexpr Color kCream{246, 236, 210};

} // namespace

bool Interlude::init(std::function<void(int)> onEnd) {
    Dialog::init("Interlude");
    report = std::move(onEnd);

    add(colorLayer(kJade, kOpaque));
    add(lobbyBackdrop()).faded(40);
    Node& content = add(contentNode());
    content.add(label(tr("interlude_title"), textStyle(44, kCream))).at(fit(512, 440));
    counter = content.add(label(std::to_string(secondsLeft), textStyle(140, kGold))).at(fit(512, 315));
    content.add(label(tr("interlude_hint"), textStyle(24, kCream))).at(fit(512, 200));
    content.add(yellowButton("interlude_skip", [this] { end(AdvertCode::kSkipped); })).at(fit(512, 110));

    schedule(1, [this] { countDown(); });
    return true;
}

// Starting from 5, the first four ticks show 4, 3, 2 and 1, and the fifth ends the countdown as
// watched, so zero is not drawn.
void Interlude::countDown() {
    if (--secondsLeft == 0) {
        end(AdvertCode::kWatched);
        return;
    }
    counter->setString(std::to_string(secondsLeft));
    // The label jumps to 1.2 times its size and settles back within a quarter of a second, giving
    // each new figure a pulse.
    counter->run(sequence(scaleTo(0, 1.2f), easeSineOut(scaleTo(0.25f, 1))));
}

void Interlude::end(int code) {
    removeFromParent();
    report(code);
}

} // namespace desktop
