#pragma once

#include "engine/core/WallClock.h"
#include "services/ads/AdInfo.h"
#include "tests/harness/Deal.h"
#include "tests/support/TestEngine.h"

namespace Engine {
class Button;
}

namespace Quelbor {
class MergeGameMode;
class User;
}  // namespace Quelbor

namespace Testing {

/// Keeps its own books of what the player should have, from the taps that were accepted, the adverts that were
/// watched, the wins and the time that has passed. After every frame, and across restarts, the player's record must
/// agree with them; and no deal is made twice, and no boost is applied that is not owed.
class Ledger : public Engine::Tracked {
public:
    explicit Ledger(TestEngine& a_engine);

    /// Runs by itself after every frame.
    void Check();
    /// For a boost that comes to this level by no button.
    void Owe(const std::string& a_boost) { ++m_boostsOwed[a_boost]; }

    /// The player's, also while the game restarts.
    int Level() const;
    /// How often each kind of deal has been made.
    const std::map<std::string, int>& Tally() const { return m_tally; }

    Engine::Event<std::string_view> e_onViolation;

private:
    void BeginRun(Quelbor::User& a_user);
    void BeginLevel(Quelbor::MergeGameMode& a_level);
    void FollowFinger();

    void OnClick();
    void OnAdvertStarted(const Orvane::AdInfo& a_advert);
    void OnAdvertWatched();
    void OnBoost(const Tavrik::Item& a_boost, bool a_isApplied);

    void Book(const Deal& a_deal);
    void Add(const Tavrik::Item& a_item) { m_books[{a_item.type, a_item.id}] += a_item.amount; }
    /// Also remembers the deal.
    bool IsRepeated(const Deal& a_deal);
    void BookWin();
    void BookChest(const Holdings& a_held);
    void BookLivesRegained(const Holdings& a_held);
    void Compare(const Holdings& a_held);

    Holdings m_books;
    std::map<std::string, int> m_tally;
    std::vector<Engine::Ref<Engine::Component>> m_settled;  ///< Each has made its one deal.
    std::optional<double> m_lastPurchase;
    Engine::UtcTime m_nextLifeFrom;  ///< Since when a life has been on its way.

    Engine::Ref<Quelbor::User> m_user;
    Engine::Ref<Quelbor::MergeGameMode> m_level;
    bool m_winBooked = false;
    std::map<std::string, int> m_boostsOwed;
    std::vector<std::string> m_startBoosts;

    Engine::Ref<Engine::Button> m_pressed;
    std::optional<Deal> m_offered;  ///< By the button under the finger, before the game hears of the tap.
    std::optional<Deal> m_advertised;
};

}  // namespace Testing
