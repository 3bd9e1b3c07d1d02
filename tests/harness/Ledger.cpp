/*
 * Holds the player's record against a second set of books. Deals enter the books when their button
 * clicks or their advert is watched; Check runs at the end of a frame, books wins, chests and
 * regained lives, and raises a violation for what still differs. It ends by reading the deal under
 * the finger, so that a click in the next frame finds it ready. The books outlive a restart, while
 * the subscriptions are made anew for each run.
 */
#include "tests/harness/Ledger.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationSdk.h"
#include "services/ads/SdkSlot.h"
#include "tests/harness/GameDriver.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using namespace Quelbor::Constants::Inventory;
using Tavrik::Item;

namespace {

constexpr int kWinsPerChest = 15;
/// The shop shows what was bought for longer than this, so a purchase that comes sooner is a second tap.
constexpr double kSecondsPerPurchase = 1;
/// The countdown to a life is kept in whole seconds, so every save and every absence may round it.
constexpr std::chrono::seconds kLifeTolerance{10};

/// The level is kept in the books like an item.
Item Levels(int a_amount) {
    return {"Record", "level", a_amount};
}

Holdings HoldingsOf(const UserData& a_record) {
    const Item level = Levels(a_record.level);
    Holdings held{{{level.type, level.id}, level.amount}};
    for (const auto& [type, items] : *a_record.inv.Data()) {
        for (const auto& [id, item] : items) held[{type, id}] = item->amount;
    }
    return held;
}

}  // namespace

Ledger::Ledger(TestEngine& a_engine) {
    a_engine.e_onFrameEnded.Subscribe(*this, &Ledger::Check);
}

int Ledger::Level() const {
    return AmountIn(m_books, Levels(1));
}

void Ledger::Check() {
    if (!TheGameMode::Exist() || !GameDriver::Mode().IsInitialized()) return;
    if (!m_user) BeginRun(GameDriver::Player());
    if (MergeGameMode* level = MergeGameMode::Instance(); level && m_level != level) BeginLevel(*level);

    // Compare comes after the bookings, as it overwrites the books with the held amounts. The win
    // goes before the chest: with 14 wins booked and none held, it lifts the books to 15, which
    // the chest then takes away.
    const Holdings held = HoldingsOf(m_user->GetUserData());
    BookWin();
    BookChest(held);
    BookLivesRegained(held);
    Compare(held);
    FollowFinger();
}

void Ledger::BeginRun(User& a_user) {
    m_user = a_user;
    m_startBoosts.clear();
    m_advertised.reset();
    m_lastPurchase.reset();
    // Nothing is saved on the first level.
    if (Level() == 0) {
        // Later runs keep the books of the one before, so that whatever a restart loses or adds
        // shows up in Compare.
        m_books = HoldingsOf(a_user.GetUserData());
        m_nextLifeFrom = {};
    }

    Orvane::AdsManager::Instance().e_onAdStarted.Subscribe(*this, &Ledger::OnAdvertStarted);
    auto& adverts = Orvane::CurrentSdk<Orvane::MediationSdk>();
    adverts.rewarded.e_onRewardReceived.Subscribe(*this, &Ledger::OnAdvertWatched);
    // An interstitial stands in for a rewarded advert that is not loaded.
    adverts.interstitial.e_onHidden.Subscribe(*this, &Ledger::OnAdvertWatched);
}

void Ledger::BeginLevel(MergeGameMode& a_level) {
    m_level = a_level;
    m_winBooked = false;
    m_boostsOwed.clear();
    // It joins the back of the list: behind one bought boost it is owed, but alone it is itself
    // the first and is dropped below.
    if (m_user->GetUserData().winStreak > 0) m_startBoosts.emplace_back(Constants::Boosts::MORE_TIME);
    // The first one has come with the level's first frame.
    for (const std::string& boost : m_startBoosts | std::views::drop(1)) Owe(boost);
    m_startBoosts.clear();
    a_level.boostsController->e_onBoostAddedRemoved.Subscribe(*this, &Ledger::OnBoost);
}

void Ledger::FollowFinger() {
    const std::optional<Touch> touch = Input::FirstTouch();
    const SceneObject* pressed = touch && !touch->IsOver() ? PointerRouter::Pressed() : nullptr;
    if (m_pressed) m_pressed->e_onClick.Unsubscribe(*this);
    m_pressed = pressed ? pressed->Get<Button>() : nullptr;
    m_offered = m_pressed && pressed->IsActive() ? Deal::Of(*pressed, m_books) : std::nullopt;
    if (m_offered) m_pressed->e_onClick.Subscribe(*this, &Ledger::OnClick);
}

void Ledger::OnClick() {
    if (!m_offered->forAdvert) Book(*m_offered);
}

void Ledger::OnAdvertStarted(const Orvane::AdInfo& a_advert) {
    if (a_advert.AdType == Orvane::EAdType::BANNER) return;
    m_advertised = m_offered && m_offered->forAdvert ? m_offered : std::nullopt;
}

void Ledger::OnAdvertWatched() {
    // The exchange empties the deal, so a second event for the same advert books nothing.
    if (const std::optional<Deal> deal = std::exchange(m_advertised, std::nullopt)) Book(*deal);
}

void Ledger::OnBoost(const Item& a_boost, bool a_isApplied) {
    if (a_isApplied) --m_boostsOwed[a_boost.id];
}

void Ledger::Book(const Deal& a_deal) {
    ++m_tally[a_deal.name + (a_deal.forAdvert ? " for an advert" : "")];
    // Asked before the goods are added, since the shop check looks for what the books already
    // hold.
    if (IsRepeated(a_deal)) e_onViolation.Raise(fmt::format("the deal \"{}\" is made twice", a_deal.name));
    for (const Item& cost : a_deal.costs) Add({cost.type, cost.id, -cost.amount});
    for (const Item& good : a_deal.goods) Add(good);
    for (const std::string& boost : a_deal.boosts) Owe(boost);
    std::ranges::copy(a_deal.startBoosts, std::back_inserter(m_startBoosts));
}

bool Ledger::IsRepeated(const Deal& a_deal) {
    if (a_deal.name == "shop") {
        const double now = Time::Now(EClock::Real);
        // Every shop deal restarts the second, a repeated one too: after purchases at 10.0 and
        // 10.6, one at 11.2 also counts as repeated.
        const std::optional<double> last = std::exchange(m_lastPurchase, now);
        const bool ownsTwo = !a_deal.goods.empty() && a_deal.goods.front().id == Constants::Ads::Adsfree &&
                             AmountIn(m_books, a_deal.goods.front()) > 0;
        return ownsTwo || (last && now - *last < kSecondsPerPurchase);
    }
    if (!a_deal.onceFor) return false;
    // Entries whose component is gone are dropped. The new one goes in before the count, so 1 is a
    // first deal and 2 a repeat.
    std::erase_if(m_settled, std::logical_not{});
    m_settled.push_back(a_deal.onceFor);
    return std::ranges::count(m_settled, a_deal.onceFor) > 1;
}

void Ledger::BookWin() {
    // The flag is reached only in the win state, so it is not set early, and a win that lasts many
    // frames is booked once.
    if (!m_level || !m_level->IsWinState() || std::exchange(m_winBooked, true)) return;
    Book({.name = "win", .goods = {Levels(1), m_level->XPItem(), {TYPE_RESOURCE, CHEST_PROGRESS, 1}}});
}

void Ledger::BookChest(const Holdings& a_held) {
    const Item wins{TYPE_RESOURCE, CHEST_PROGRESS, kWinsPerChest};
    // A chest shows as a drop of exactly 15, such as 17 booked and 2 held.
    if (AmountIn(a_held, wins) != AmountIn(m_books, wins) - kWinsPerChest) return;
    Book({.name = "chest", .costs = {wins}});
    for (Item reward : QuelborConfigs::GetLevelsConfig().chestRewards) {
        if (reward.type != TYPE_RESOURCE) {
            // Which boost and which hat is the game's choice.
            const auto chosen = std::ranges::find_if(a_held, [&](const auto& a_entry) {
                // Each reward added raises its booked amount, so a second one of the same type
                // looks for what is still unexplained.
                return a_entry.first.first == reward.type && a_entry.second > m_books[a_entry.first];
            });
            if (chosen == a_held.end()) continue;
            reward.id = chosen->first.second;
        }
        Add(reward);
    }
}

void Ledger::BookLivesRegained(const Holdings& a_held) {
    const HealthConfig& config = QuelborConfigs::GetHealthConfig();
    const std::chrono::seconds period{config.healthRestoreTime};
    const int held = a_held.at({TYPE_RESOURCE, UID_LIFE});
    int& booked = m_books[{TYPE_RESOURCE, UID_LIFE}];
    // Each life needs a period behind it, less the tolerance: at 600 seconds the first passes from
    // 590 on. The start moves by whole periods, so time left over counts towards the next life.
    // One that comes too early stays unbooked for Compare to report.
    for (; booked < std::min(held, config.maxLives); ++booked) {
        if (WallClock::UtcNow() + kLifeTolerance < m_nextLifeFrom + period) return;
        m_nextLifeFrom += period;
    }
    // What a refill brings beyond the most is taken away again.
    if (held == config.maxLives) booked = std::min(booked, held);
    // At full lives the start follows the clock, so the wait begins when one is lost.
    if (held == config.maxLives) m_nextLifeFrom = WallClock::UtcNow();
}

void Ledger::Compare(const Holdings& a_held) {
    // Gives items that are new in the record a booked amount of zero, so that they are compared
    // too.
    for (const auto& [key, amount] : a_held) m_books.try_emplace(key);
    for (auto& [key, booked] : m_books) {
        const int held = AmountIn(a_held, {key.first, key.second});
        if (held != booked) e_onViolation.Raise(fmt::format("the player has {} {}, not {}", held, key.second, booked));
        // Taking over the held amount reports a difference once instead of in every later frame.
        booked = held;
    }
    for (auto& [boost, owed] : m_boostsOwed) {
        if (owed < 0) e_onViolation.Raise(fmt::format("{} is applied but not owed", boost));
        owed = std::max(owed, 0);
    }
}

}  // namespace Testing
