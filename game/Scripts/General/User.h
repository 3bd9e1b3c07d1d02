#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Scripts/General/UserData.h"

namespace Quelbor {

/// Owns the player's record for the whole run: loads, changes and saves it.
class User final : public Engine::Component {
public:
    void BeginPlay();
    void EndPlay();
    /// Stores the record as it stands. `GameInstance::Save` brings it up to date first.
    void Save() const;

    UserData& GetUserData() { return m_uData; }
    const UserData& GetUserData() const { return m_uData; }
    Engine::UtcTime LastOnline() const;

    /// Infinite lives are not stored: they replace whatever time of them was left.
    void AddItem(const Tavrik::Item& a_item);
    void AddItem(const std::vector<Tavrik::Item>& a_items);
    /// Takes over the item's amount and maximum.
    void SetItem(const Tavrik::Item& a_item);

    /// The stored item itself; null when the player has never had it.
    std::shared_ptr<Tavrik::Item> GetItem(std::string_view a_type, std::string_view a_id) const;
    std::shared_ptr<Tavrik::Item> GetLives() const;
    const Tavrik::ItemStore::ItemsById* GetItems(std::string_view a_type) const { return m_uData.inv.Get(a_type); }
    /// 0 for a resource that the player has never had.
    int ResourceAmount(std::string_view a_id) const;
    int GetTotalKills() const;

    bool Has(std::string_view a_type, std::string_view a_uid, int a_amount) const;
    bool Has(const Tavrik::Item& a_item) const { return m_uData.inv.Has(a_item); }
    bool Has(const std::vector<Tavrik::Item>& a_items) const;
    bool HasAdsFree() const;

    /// False, with a toast, when the player cannot pay or there is no price.
    bool Pay(const std::optional<Tavrik::Item>& a_cost);
    /// Stops at the first cost that is not covered; the earlier ones stay paid.
    bool Pay(const std::vector<Tavrik::Item>& a_costs);
    bool UserCanBuy(int a_price, const std::string& a_id, bool a_autoRemove, bool a_showPopup);

    /// Raises the level, the streak and the chest's progress, grants the reward and saves.
    void OnGameWin(const Tavrik::Item& a_reward);
    Tavrik::Item ResetLevelProgress();

    /// The stored item after the change, the difference, and whether the item is new.
    Engine::Event<const Tavrik::Item&, int, bool> e_onItemChange;
    Engine::Event<const Tavrik::Item&> e_onInfLivesAdded;
    /// The boosts chosen for the next level. They are not saved.
    std::vector<std::string> ChosenStartBoosts;

private:
    void InvOnEventOnItemChanged(const Tavrik::Item& a_current, int a_delta, bool a_newItem);

    UserData m_uData;
    bool m_isInitialized = false;
};

}  // namespace Quelbor
