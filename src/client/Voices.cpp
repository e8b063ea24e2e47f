/*
 * Builds the path of a voice clip from a folder, chosen by voice set and seat, and a file name,
 * chosen by tile or action.
 */
#include "client/Voices.h"

#include <fmt/core.h>

using namespace rules;

namespace client {
namespace {

struct Call {
    std::string_view standard;
    std::string_view regional;
};

// `selfDrawn` matters only for `Hu`. Any code not listed gets the `chi` call.
Call callFor(int code, bool selfDrawn) {
    switch (code) {
    case ActionCode::Hu: return selfDrawn ? Call{"hu_2_zimo", "zimo"} : Call{"hu_1_hu", "chihu"};
    case ActionCode::Gang: return {"gang_1", "gang"};
    case ActionCode::Peng: return {"peng_1", "peng"};
    default: return {"chi_1", "chi"};
    }
}

// Relies on the regional sets being numbered after the standard ones.
bool isRegional(int dubType) {
    return dubType >= DubType::RegionalMan;
}

/// A man sits opposite the player, and a woman on either side.
bool isMan(int dubType, int seat) {
    // Only the player's own voice follows the chosen man or woman; the choice of regional or
    // standard applies to all seats.
    if (seat == kPlayerSeat)
        return dubType == DubType::StandardMan || dubType == DubType::RegionalMan;
    return seat == nextSeat(kPlayerSeat, 2);
}

std::string voiceFolder(const VariantTraits& variant, int dubType, int seat) {
    const bool man = isMan(dubType, seat);
    if (isRegional(dubType))
        return variant.asset(man ? "music/sv_man/" : "music/sv_woman/");
    return man ? "game_common/music/Man/" : "game_common/music/Woman/";
}

} // namespace

std::string cardVoice(const VariantTraits& variant, int dubType, int seat, int card) {
    return fmt::format("{}m_{}.mp3", voiceFolder(variant, dubType, seat), card);
}

// A self-drawn `Hu` by the player with `RegionalWoman` gives `music/sv_woman/zimo.mp3` in the
// variant's folder.
std::string operateVoice(const VariantTraits& variant, int dubType, int seat, int code, bool selfDrawn) {
    const Call call = callFor(code, selfDrawn);
    const std::string_view name = isRegional(dubType) ? call.regional : call.standard;
    return fmt::format("{}{}.mp3", voiceFolder(variant, dubType, seat), name);
}

} // namespace client
