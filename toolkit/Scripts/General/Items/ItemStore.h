#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/OrderedMap.h"

namespace Tavrik {

/// Holds items by type and id, and tells of every addition and removal.
/// A stored item is shared: whoever holds it sees its changes, and may keep it after the store has dropped it.
class ItemStore : public Engine::Tracked {
public:
    using ItemsById = OrderedMap<std::shared_ptr<Item>>;
    using ItemsByType = OrderedMap<ItemsById>;

    ItemStore() = default;
    /// A copy has items of its own and no listeners.
    ItemStore(const ItemStore& a_other);
    ItemStore& operator=(const ItemStore& a_other);

    /// Stores a copy of a new item; a known one gains the amount and keeps its maximum.
    void Add(const Item& a_addMe, bool a_clampMax = false);
    void Add(const std::vector<Item>& a_items, bool a_clampMax = false);

    /// False, and nothing changes, when less is held.
    bool Remove(std::string_view a_type, std::string_view a_id, int a_amount, bool a_removeIfZero);
    bool Remove(const Item& a_item, bool a_removeIfZero);
    /// Stops at the first that fails; earlier removals stay done.
    bool Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero);
    /// Raises no event.
    void Clear();

    /// Null for an unknown type. The map lives until its last item is dropped.
    const ItemsById* Get(std::string_view a_type) const;
    /// Null when it is not stored.
    std::shared_ptr<Item> Get(std::string_view a_type, std::string_view a_id, bool a_copy = false) const;
    bool Has(std::string_view a_type, std::string_view a_id, int a_amount) const;
    bool Has(const Item& a_item) const;
    /// Of the whole store when no type is given.
    int ItemsAmount(std::string_view a_type = {}) const;
    /// The room up to the item's maximum; -1 for an empty type or id, or a store that has never held anything.
    int CapacityForTheItem(std::string_view a_type, std::string_view a_id) const;
    bool Empty() const { return ItemsAmount() == 0; }
    /// None until the first add.
    const std::optional<ItemsByType>& Data() const { return m_data; }

    void DescribeSaved(SavedFields& a_fields);

    /// The stored item after the change, the amount asked for (negative on removal), and whether the item is new.
    using OnItemChanged = Engine::Event<const Item&, int, bool>;
    OnItemChanged e_onItemChange;

private:
    void Drop(const Item& a_stored);
    bool HoldsEveryItemUnderItsOwnKeys() const;

    std::optional<ItemsByType> m_data;
};

}  // namespace Tavrik
