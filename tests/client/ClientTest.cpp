// What the client works out without a screen.

#include "client/HandMirror.h"
#include "client/Outcome.h"
#include "client/Voices.h"
#include "variant1/client/Traits.h"
#include "variant2/client/Traits.h"
#include "variant3/client/Traits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace client;
using namespace rules;

namespace {

TEST(Voices, FollowTheSeatAndTheChosenSet) {
    EXPECT_EQ(cardVoice(game1::kTraits, 1, 0, 0x01), "game_common/music/Man/m_1.mp3");
    // The card's code goes into the name in decimal: 0x21 becomes 33.
    EXPECT_EQ(cardVoice(game4::kTraits, 4, 0, 0x21), "game/g4/music/sv_woman/m_33.mp3");

    const struct {
        // Sets 1 and 2 are found in `game_common`, 3 and 4 in the variant's own folder. The seat
        // matters too: with set 2, seat 0 speaks as Woman and seat 2 as Man.
        int dubType;
        int seat;
        int code;
        bool selfDrawn;
        std::string_view file;
    } cases[] = {
        {1, 3, ActionCode::Peng, false, "game_common/music/Woman/peng_1.mp3"},
        {2, 0, ActionCode::Hu, true, "game_common/music/Woman/hu_2_zimo.mp3"},
        {2, 2, ActionCode::Hu, false, "game_common/music/Man/hu_1_hu.mp3"},
        {3, 0, ActionCode::ChiRight, false, "game/g2/music/sv_man/chi.mp3"},
        {3, 1, ActionCode::Gang, false, "game/g2/music/sv_woman/gang.mp3"},
        {4, 2, ActionCode::Hu, false, "game/g2/music/sv_man/chihu.mp3"},
    };
    for (const auto& [dubType, seat, code, selfDrawn, file] : cases)
        EXPECT_EQ(operateVoice(game2::kTraits, dubType, seat, code, selfDrawn), file);
}

TEST(Wall, IsBrokenWhereTheDiceSay) {
    EXPECT_EQ(mirror::wallStartIndex(game1::kTraits.wallStacks, {3, 5}, 0), 130);
    EXPECT_EQ(mirror::wallStartIndex(game1::kTraits.wallStacks, {6, 6}, 2), 56);
    // The dice and seat of the first case give 94 here instead of 130, because the variant's wall
    // stacks enter into the result.
    EXPECT_EQ(mirror::wallStartIndex(game4::kTraits.wallStacks, {3, 5}, 0), 94);
    EXPECT_EQ(mirror::wallStartIndex(game4::kTraits.wallStacks, {1, 1}, 3), 24);
}

TEST(WinText, NamesTheWayAndThenTheHand) {
    using R1 = game1::WinRight;
    using R2 = game2::WinRight;
    using R4 = game4::WinRight;
    const struct {
        const VariantTraits& variant;
        // Some rights add no key: `JiHu` shows as `jihu` in game2, but not in game1 or game4.
        CChiHuRight rights;
        // The text is for seat 0, so provider 0 means a self-drawn win, `zimohu`, and 3 a win on
        // another's tile, `dianpaohu`. `QiangGangHu` puts its own key in that place.
        int provider;
        // Winners are the seats from 0 up, so with at most three of them seat 3 is free to be the
        // provider. Two give `yipaoshuang`, three `yipaosan`.
        int winnerCount;
        bool noWild;
        std::string_view text;
    } cases[] = {
        {game1::kTraits, R1::JiHu, 0, 1, false, "zimohu"},
        {game1::kTraits, R1::QingYiSe | R1::PengPengHu | R1::GangShangHua, 0, 1, true,
         "zimohu-gangshanghua-pengpenghu-qingyise-wuguijiabei"},
        {game1::kTraits, R1::JiHu | R1::QiangGangHu, 3, 1, false, "qiangganghu"},
        {game2::kTraits, R2::PingHu | R2::HaiDiLaoYue | R2::GangShangHua, 0, 1, false,
         "zimohu-pinghu-haidilaoyue-gangshanghua"},
        {game2::kTraits, R2::QingYiSe | R2::PengPengHu, 3, 2, true, "dianpaohu-yipaoshuang-qingyise-wuguijiabei"},
        {game2::kTraits, R2::JiHu | R2::QiangGangHu, 3, 3, false, "qiangganghu-yipaosan-jihu"},
        {game4::kTraits, R4::PengPengHu | R4::SiGuiHu, 3, 1, false, "dianpaohu-pengpenghu"},
        {game4::kTraits, R4::QiDui | R4::JiHu | R4::QiangGangHu, 3, 1, false, "qiangganghu-g4_qidui"},
    };
    for (const auto& [variant, rights, provider, winnerCount, noWild, text] : cases) {
        CMD_S_GameConclude record{.providerSeat = provider, .huRight = {rights}, .noMagicDouble = {noWild}};
        std::fill_n(record.huKind.begin(), winnerCount, ActionCode::Hu);
        // Joined into one text, so that the order and the number of keys are checked as well.
        EXPECT_EQ(fmt::to_string(fmt::join(winKeys(variant.winNames, record, 0), "-")), text);
    }
}

} // namespace
