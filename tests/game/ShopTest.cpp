/*
 * Plays through the shop with taps and drags, then compares the wallet, the labels and the windows
 * that are open. Most tests enter through OpenTab, which boots with a given purse; the others open
 * the shop as a window in a level. The expected sums rest on the shipped offers, such as HARD_2,
 * which takes 2000 coins for 20 gems, so a change to those offers has to be followed here.
 */
#include "engine/assets/Assets.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

class Shop : public GameTest {
protected:
    void OpenTab(int a_coins, int a_gems) {
        Boot({.level = kOrdinaryLevel, .items = {Resource("SOFT", a_coins), Resource("HARD", a_gems)}});
        game->Tap("ShopButton");
        game->Advance(0.5);
    }

    // Each drag runs upwards, from y -3 to y 3, and brings later cards into view. The wait lets
    // the list come to rest, since a tap that follows aims at where the button is then.
    void ScrollToTheEnd() {
        for (int swipe = 0; swipe < 4; ++swipe) game->Drag({0, -3, 0}, {0, 3, 0});
        game->Advance(2);
    }
};

TEST_F(Shop, EveryProductHasOneCardInItsSection) {
    OpenTab(0, 0);
    // The opened tab has its cards already; a second BeginPlay must not add another set, which the
    // count below would show.
    Scenes::Find<UIShopPanel>()->BeginPlay();
    int cards = 0;
    // One child of each section is not a card: a section with four children counts as three
    // products.
    for (const auto& section : game->Find("Sections")->Children()) cards += section->ChildCount() - 1;
    EXPECT_EQ(cards, std::ssize(QuelborConfigs::GetShopProducts()));

    EXPECT_TRUE(game->Find("GemsSection/HARD_2/ProductIcon"));
    EXPECT_EQ(game->TextOf("CoinsSection/SOFT_3/Amount"), "1.3 K");
    EXPECT_TRUE(game->Find("BoostsSection/Hammer/BoostIcon"));
    EXPECT_FALSE(game->Find("Hammer/ProductIcon"));
    EXPECT_EQ(game->TextOf("INF_LIFE/Amount"), "15 min");
}

TEST_F(Shop, APurchaseIsPaidGrantedAndShownOnce) {
    OpenTab(4500, 0);
    // The point is taken once, so that the second tap lands on the same spot whatever the first
    // has changed. After one sale 2500 coins are left, enough for another, so a second sale would
    // show as 500.
    const Vec2 button = game->ToScreen(*game->Find("HARD_2/BuyButton"));
    game->Tap(button);
    game->Tap(button);
    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    EXPECT_EQ(Owned("SOFT"), 2500);
    EXPECT_EQ(Owned("HARD"), 20);
    EXPECT_EQ(game->TextOf("Gems"), "20");
}

TEST_F(Shop, WithTooLittleMoneyThereIsOnlyAToast) {
    // One coin short of the price.
    OpenTab(1999, 0);
    game->Tap("HARD_2/BuyButton");
    game->Advance(0.5);
    EXPECT_EQ(game->TextOf("Toasts"), "You don't have enough for that");
    EXPECT_EQ(Owned("SOFT"), 1999);
    EXPECT_EQ(Owned("HARD"), 0);
    EXPECT_FALSE(Scenes::Find<UIRewardPanel>());
}

TEST_F(Shop, AnAdvertPaysAtItsEndAndCanBeWatchedAgain) {
    OpenTab(0, 0);
    // The first round goes from 0 to 5 gems and the second from 5 to 10. Closing the reward window
    // at the end of a round uncovers the button and keeps the next wait from finding the old
    // window.
    for (const int gemsBefore : {0, 5}) {
        game->Advance(3);
        game->TapWhenReady("HARD_1/AdButton");
        game->Advance(1);
        EXPECT_EQ(Owned("HARD"), gemsBefore);
        WatchAdvert("shop_ad_resourceHARD");
        ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
        EXPECT_EQ(Owned("HARD"), gemsBefore + 5);
        game->TapWhenReady("UIRewardPanel/CloseButton");
    }
}

TEST_F(Shop, AnAdvertClosedEarlyPaysNothingAndLeavesItsButtonForAnotherTry) {
    OpenTab(0, 0);
    game->Advance(3);
    game->TapWhenReady("HARD_1/AdButton");
    SkipAdvert();
    EXPECT_EQ(Owned("HARD"), 0);
    EXPECT_FALSE(Scenes::Find<UIRewardPanel>());

    // The second try brings the total to 5 and not 10, so the advert that was skipped is not paid
    // for later either.
    game->TapWhenReady("HARD_1/AdButton");
    WatchAdvert("shop_ad_resourceHARD");
    EXPECT_TRUE(game->WaitForPanel<UIRewardPanel>());
    EXPECT_EQ(Owned("HARD"), 5);
}

TEST_F(Shop, InALevelItIsAPopUp) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Resource("HARD", 230)}});
    Ui().ShowShopPanel();
    ASSERT_TRUE(game->WaitForPanel<UIShopPanel>());

    ScrollToTheEnd();
    game->Tap("ADSFREE/BuyButton");
    EXPECT_TRUE(Player().HasAdsFree());
    // 230 gems less the price of 200.
    EXPECT_EQ(game->TextOf("WalletGems"), "30");
    game->TapWhenReady("UIRewardPanel/CloseButton");
    game->TapWhenReady("UIShopPanel/CloseButton");
    game->Advance(1);
    EXPECT_EQ(game->Find("Panels")->ChildCount(), 0);
}

TEST_F(Shop, FreedomFromAdvertsIsSoldOnlyOnce) {
    // Enough for two at 200 each, so the card cannot be missing for want of money.
    OpenTab(0, 400);
    ScrollToTheEnd();
    game->Tap("ADSFREE/BuyButton");
    EXPECT_FALSE(game->Find("ADSFREE"));

    ASSERT_TRUE(game->Relaunch());
    game->Tap("ShopButton");
    game->Advance(0.5);
    // Finding another offer first shows that the cards have been built, which gives the missing
    // one its meaning.
    EXPECT_TRUE(game->Find("INF_LIFE"));
    EXPECT_FALSE(game->Find("ADSFREE"));
}

TEST_F(Shop, InfiniteLivesAreHandedOverAsADurationAndStartAtOnce) {
    OpenTab(0, 15);
    ScrollToTheEnd();
    game->Tap("INF_LIFE/BuyButton");
    // Read before the reward window is waited for: the lives run from the purchase, not from the
    // closing of that window.
    EXPECT_EQ(game->TextOf("Lives/Amount"), "15:00");
    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    EXPECT_EQ(game->TextOf("UIRewardItemView"), "15 min");
}

TEST_F(Shop, OpensScrolledToWhatWasAskedFor) {
    BootIntoLevel();
    // The first pair gives the list its type, which the bare braces after it take over. An empty
    // source stands for opening the shop without a wish.
    for (const auto& [source, product] : {std::pair{"SOFT", "SOFT_2"}, {"HOT_DEALS", "ADSFREE"}, {"", "HARD_2"}}) {
        SceneObject& shop = *Assets::Instantiate("UIPanels/UIShopPanel", game->Find("Panels"));
        shop.Get<UIShopPanel>()->Show(source);
        game->Advance(1);
        EXPECT_EQ(game->Obstacle(*shop.Find(product)->Find("BuyButton")), "") << source;
        // Removed at once, so that the next round neither finds this window nor has its button
        // covered by it.
        shop.DestroyNow();
    }
}

}  // namespace
}  // namespace Testing
