#include "variant1/rules/ServerLogic.h"

#include "rules/HandClasses.h"
#include "rules/Shapes.h"
#include "variant1/rules/WinRight.h"

namespace game1 {
using namespace rules;
namespace {

/// The pung hands come first, so the classes after them are only ever given to a hand with a chow.
constexpr auto kClasses = std::to_array<HandClass>({
    {&HandReading::IsSiAnKe, WinRight::SiAnKe},
    {&HandReading::IsShiBaLuoHan, WinRight::ShiBaLuoHan},
    {&HandReading::IsPengPeng, WinRight::PengPengHu},
    {&HandReading::IsDaSanYuan, WinRight::DaSanYuan},
    {&HandReading::IsXiaoSanYuan, WinRight::XiaoSanYuan},
    {&HandReading::IsXiaoSiXi, WinRight::XiaoSiXi},
    {&HandReading::IsQingYiSe, WinRight::QingYiSe},
    {&HandReading::IsHunYiSe, WinRight::HunYiSe},
});

/// JiHu if the hand decomposes at all, with the class of the first decomposition that has one.
CChiHuRight meldRights(const FullHand& hand) {
    CChiHuRight right = 0;
    const bool decomposes = AnalyseCard(hand, [&](const tagAnalyseItem& item) {
        right = classify({hand, item}, kClasses);
        return right != 0;
    });
    return decomposes ? WinRight::JiHu | right : 0;
}

bool IsQiDui(const FullHand& hand) {
    return hand.weaves.empty() && GetCardCount(hand.counts) == kHandSize + 1 &&
           formsPairs(hand.naturals(), hand.wildCount());
}

} // namespace

int ServerLogic::GetMultiplier(CChiHuRight rights) const {
    return rights & WinRight::QiDui ? 2 : 1;
}

CChiHuRight ServerLogic::GetHandRights(const FullHand& hand) const {
    CChiHuRight rights = meldRights(hand);
    if (IsQiDui(hand))
        rights |= WinRight::QiDui;
    else if (IsShiSanYao(hand))
        rights |= WinRight::ShiSanYao;
    if (IsSiGuiHu(hand))
        rights |= WinRight::SiGuiHu;
    return rights;
}

} // namespace game1
