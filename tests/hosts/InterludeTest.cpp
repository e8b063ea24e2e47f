/*
 * Checks the timed dialog that a request for an advert opens: staying to the end adds to the stock
 * of a prop, skipping adds nothing. The fixture asks for the advert before each test body, so the
 * tests start with the dialog running.
 */
#include "app/GlobalMgr.h"
#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class InterludeTest : public testing::Test {
protected:
    InterludeTest() { game.watchAdvert(AdvertType::FreeProp, PropType::ChangeOneCard); }

    int stock() const { return game.getPropNum(PropType::ChangeOneCard); }

    // Members are initialised in this order, before the constructor's body: the driver, the
    // manager, then the stock as it was before the advert.
    playtest::Driver driver{{}};
    GlobalMgr& game = GlobalMgr::getInstance();
    const int stockBefore = stock();
};

TEST_F(InterludeTest, FiveSecondsInTheForegroundEarnTheProp) {
    driver.background();
    driver.wait(10);
    driver.foreground();
    // If the ten seconds in the background counted, the dialog would be gone by now. After 4.9
    // seconds it is still open, and one more second takes it past five.
    driver.wait(4.9f);
    EXPECT_THAT(driver.stats().dialogs, testing::Contains("Interlude"));
    driver.wait(1);
    EXPECT_EQ(playtest::findNode("Interlude"), nullptr);
    EXPECT_GT(stock(), stockBefore);
    EXPECT_THAT(driver.stats().missingAssets, testing::IsEmpty());
}

TEST_F(InterludeTest, SkippingEarnsNothing) {
    ASSERT_TRUE(driver.press(tr("interlude_skip")));
    driver.wait(1);
    EXPECT_THAT(playtest::shownTexts(), testing::Contains(tr("No_full_ad")));
    driver.wait(10);
    EXPECT_THAT(driver.stats().dialogs, testing::IsEmpty());
    EXPECT_EQ(stock(), stockBefore);
}

} // namespace
