/*
 * Works out what a tap on a button should take from the player and give in return. The button and
 * its parents are searched for a shop card, then a picture card, a window and a boost view, and
 * the first kind found decides how the button is read. Prices are compared with the holdings in
 * one place, at the end. The answer depends on the state of the game at the time of asking, such
 * as the running level, the toggles and the text on the screen, so it has to be worked out before
 * the tap changes them.
 */
#include "tests/harness/Deal.h"

#include <algorithm>

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/GameUI/UIBoostView.h"
#include "game/Scripts/UI/UIElements/Shop/UIShopProductView.h"
#include "game/Scripts/UI/UIElements/UILoseThesePart.h"
#include "game/Scripts/UI/UIElements/UIMiniBoostButton.h"
#include "game/Scripts/UI/UIElements/UIProfilePicView.h"
#include "game/Scripts/UI/UIPanels/UIBuyExtraBoostsPanel.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "tests/harness/GameDriver.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using namespace Quelbor::Constants::Inventory;
using Tavrik::Item;

namespace {

constexpr int kLivesPerRefill = 5;

// Starts with the object itself and then climbs, so the nearest owner wins; null once the root has
// been passed.
template <class T>
T* OwnerOf(const SceneObject& a_part) {
    if (T* own = a_part.Get<T>()) return own;
    return a_part.Parent() ? OwnerOf<T>(*a_part.Parent()) : nullptr;
}

Item Lives(int a_amount) {
    return {TYPE_RESOURCE, UID_LIFE, a_amount};
}

bool HasInfiniteLives() {
    return GameDriver::Mode().GetHealthManager().GetInfinitesTimer().IsTimerActive();
}

Deal Purchase(UIShopProductView& a_card) {
    const Tavrik::ItemWithPrice& offer = QuelborConfigs::GetShopProduct(a_card.Object().Name())->ItemWithPrice;
    Deal deal{.name = "shop", .forAdvert = offer.price->id == AD};
    if (!deal.forAdvert) deal.costs = {*offer.price};
    // Infinite lives are left out of the goods, so such a purchase promises its cost alone.
    if (offer.item.id != UID_LIFE_INF) deal.goods = {offer.item};
    return deal;
}

std::optional<Deal> Picture(UIProfilePicView& a_card, std::string_view a_button) {
    // Choosing a picture is no deal. Apart from this button and the advert's, whatever is tapped
    // on the card is taken for a purchase.
    if (a_button == "ChooseButton") return std::nullopt;
    Deal deal{"picture", a_card, {}, {{TYPE_PIC, a_card.Object().Name(), 1}}};
    deal.forAdvert = a_button == "AdButton";
    if (!deal.forAdvert) deal.costs = {*QuelborConfigs::GetProfileIconPrice()};
    return deal;
}

std::optional<Deal> Start(Tavrik::Panel& a_window, const Holdings& a_holdings) {
    // A start needs a life or a running infinite timer, but the life is not listed as a cost. Only
    // the boosts that are switched on are paid for, one of each.
    if (AmountIn(a_holdings, Lives(1)) == 0 && !HasInfiniteLives()) return std::nullopt;
    Deal deal{"start", a_window};
    std::vector<UIMiniBoostButton*> toggles;
    a_window.Object().CollectInChildren(toggles);
    for (const UIMiniBoostButton* toggle : toggles) {
        if (!toggle->On()) continue;
        deal.costs.push_back({TYPE_BOOST, toggle->ID(), 1});
        deal.startBoosts.push_back(toggle->ID());
    }
    return deal;
}

Deal FreeStart(Tavrik::Panel& a_window) {
    using namespace Constants::Boosts;
    return {
        .name = "start", .onceFor = a_window, .startBoosts = {START_HAMMER, MORE_TIME, XP_BOOST}, .forAdvert = true};
}

Deal MultipliedClaim(Tavrik::Panel& a_window) {
    Item bonus = MergeGameMode::Instance()->XPItem();
    // The label is read as the whole sum, so only the difference is new: with 90 on the label and
    // 30 earned, the bonus is 60. The label must exist and begin with a number.
    bonus.amount = std::stoi(*GameDriver::TextOf("PromisedStars/Amount")) - bonus.amount;
    return {.name = "claim", .onceFor = a_window, .goods = {bonus}, .forAdvert = true};
}

Deal Leaving(const Holdings& a_holdings) {
    // A cost of 0 keeps the deal alive for a player without lives: 0 >= 0 passes the check at the
    // end, where 0 >= 1 would turn leaving into no deal.
    const bool isFree = HasInfiniteLives() || AmountIn(a_holdings, Lives(1)) == 0;
    return {"leave", MergeGameMode::Instance(), {Lives(isFree ? 0 : 1)}};
}

/// The tutorial's window for this level gives boosts to a player who has none, or applies one.
Deal Lesson(Tavrik::Panel& a_window, const Holdings& a_holdings) {
    const MergeGameMode& level = *MergeGameMode::Instance();
    // After a win the item is looked up one level back: with Level() at 8, it is the one for level
    // 7.
    const Item& item = *QuelborConfigs::GetTutorialItems(level.Level() - (level.IsWinState() ? 1 : 0));
    Deal deal{"lesson", a_window};
    if (item.amount == 0) deal.boosts = {item.id};
    if (AmountIn(a_holdings, item) == 0) deal.goods = {item};
    return deal;
}

std::optional<Deal> OfWindow(Tavrik::Panel& a_window, std::string_view a_button, const Holdings& a_holdings) {
    if (a_button == "StartButton") return Start(a_window, a_holdings);
    if (a_button == "FreeBoostsButton") return FreeStart(a_window);
    if (a_button == "OkButton" || a_button == "TryButton") return Lesson(a_window, a_holdings);
    if (a_button == "ClaimButton") return Deal{"claim", a_window};
    if (a_button == "ClaimAdButton") return MultipliedClaim(a_window);
    if (a_button == "PlayOnButton") return Deal{"play on", a_window, {QuelborConfigs::GetBuyBoostPrice(false)}};
    if (a_button == "PlayOnAdButton") return Deal{.name = "play on", .onceFor = a_window, .forAdvert = true};
    if (a_button == "LeaveButton") return Leaving(a_holdings);
    if (a_button == "RefillButton") {
        return Deal{"refill", a_window, {QuelborConfigs::GetFullLivesPrice()}, {Lives(kLivesPerRefill)}};
    }
    if (a_button == "RefillAdButton") {
        return Deal{.name = "refill", .onceFor = a_window, .goods = {Lives(kLivesPerRefill)}, .forAdvert = true};
    }
    if (const auto* offer = dynamic_cast<UIBuyExtraBoostsPanel*>(&a_window); offer && a_button == "BuyBoostButton") {
        const Item boost{TYPE_BOOST, offer->ID(), 1};
        return Deal{"start boost", a_window, {QuelborConfigs::GetBuyBoostPrice(true)}, {boost}};
    }
    // Closing counts as leaving only on a game-over panel that shows what will be lost; on other
    // windows this button is no deal.
    const bool showsLosses = a_window.Object().GetInChildren<UILoseThesePart>();
    if (dynamic_cast<UIGameOverPanel*>(&a_window) && showsLosses && a_button == "CloseButton")
        return Leaving(a_holdings);
    return std::nullopt;
}

std::optional<Deal> Promise(const SceneObject& a_button, const Holdings& a_holdings) {
    // Cards are tried before windows, because a card inside a window would otherwise be judged by
    // the window's button names.
    if (auto* card = OwnerOf<UIShopProductView>(a_button)) return Purchase(*card);
    if (auto* card = OwnerOf<UIProfilePicView>(a_button)) return Picture(*card, a_button.Name());
    if (auto* window = OwnerOf<Tavrik::Panel>(a_button)) return OfWindow(*window, a_button.Name(), a_holdings);
    const auto* boost = OwnerOf<UIBoostView>(a_button);
    // The level is asked only once a boost view has been found, so other buttons need no running
    // level here.
    if (!boost || MergeGameMode::Instance()->IsWinState()) return std::nullopt;
    return Deal{.name = "boost", .costs = {{TYPE_BOOST, boost->ID(), 1}}, .boosts = {boost->ID()}};
}

}  // namespace

int AmountIn(const Holdings& a_holdings, const Item& a_item) {
    // Only type and id are looked up. The item's own amount plays no part, which is why Lives(1)
    // can stand for the question of how many lives are held.
    const auto held = a_holdings.find({a_item.type, a_item.id});
    return held == a_holdings.end() ? 0 : held->second;
}

std::optional<Deal> Deal::Of(const SceneObject& a_button, const Holdings& a_holdings) {
    const auto isCovered = [&](const Item& a_cost) { return AmountIn(a_holdings, a_cost) >= a_cost.amount; };
    std::optional<Deal> deal = Promise(a_button, a_holdings);
    // With 100 held and a price of 120 there is no deal. Deals for an advert list no costs and so
    // pass.
    return deal && std::ranges::all_of(deal->costs, isCovered) ? deal : std::nullopt;
}

}  // namespace Testing
