/*
 * Stores shared items in a map by type, each holding a map by id. Add and Remove find the entry,
 * change its amount in place and then raise the event, whose listeners may change the store again.
 * For that reason both hold a shared pointer of their own while the event runs. Lookups answer
 * null or false for an unknown key instead of creating an entry.
 */
#include "toolkit/Scripts/General/Items/ItemStore.h"

#include <algorithm>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

ItemStore::ItemStore(const ItemStore& a_other) : Tracked(a_other) {
    *this = a_other;
}

ItemStore& ItemStore::operator=(const ItemStore& a_other) {
    if (this == &a_other) return *this;
    m_data = a_other.m_data;
    if (!m_data) return *this;
    for (auto& [type, items] : *m_data) {
        // Copying the maps copies only the pointers, so each item is cloned here; otherwise a
        // change in one store would show in the other.
        for (auto& [id, item] : items) item = std::make_shared<Item>(*item);
    }
    return *this;
}

// With clamping, adding 5 to 8 of at most 10 stores 10, yet listeners are told 5, the amount asked
// for.
void ItemStore::Add(const Item& a_addMe, bool a_clampMax) {
    // The argument may be the stored item itself.
    const int requested = a_addMe.amount;
    if (!m_data) m_data.emplace();
    // Indexing creates the missing levels and leaves a null pointer for a new id, which is how a
    // new item is recognised.
    std::shared_ptr<Item>& entry = (*m_data)[a_addMe.type][a_addMe.id];
    const bool isNew = !entry;
    if (isNew) {
        entry = std::make_shared<Item>(a_addMe);
    } else {
        entry->amount = SaturatingAdd(entry->amount, requested);
    }
    // The limit is the stored entry's own, not the one of the item passed in.
    if (a_clampMax && entry->max > 0) entry->amount = std::min(entry->amount, entry->max);

    // A listener may drop the entry, and those after it still get the item.
    const std::shared_ptr<Item> stored = entry;
    e_onItemChange.Raise(*stored, requested, isNew);
}

void ItemStore::Add(const std::vector<Item>& a_items, bool a_clampMax) {
    for (const Item& item : a_items) Add(item, a_clampMax);
}

// This pointer keeps the item alive through the event and through Drop, even if a listener clears
// the store.
bool ItemStore::Remove(std::string_view a_type, std::string_view a_id, int a_amount, bool a_removeIfZero) {
    const std::shared_ptr<Item> stored = Get(a_type, a_id);
    if (!stored || stored->amount < a_amount) return false;
    stored->amount = SaturatingSubtract(stored->amount, a_amount);
    e_onItemChange.Raise(*stored, SaturatingSubtract(0, a_amount), false);
    // The amount is read again after the event, so an item that a listener has refilled is kept.
    if (a_removeIfZero && stored->amount <= 0) Drop(*stored);
    return true;
}

bool ItemStore::Remove(const Item& a_item, bool a_removeIfZero) {
    return Remove(a_item.type, a_item.id, a_item.amount, a_removeIfZero);
}

bool ItemStore::Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero) {
    // all_of stops at the first false, so the items after it are not tried.
    return std::ranges::all_of(a_toRemove, [&](const Item& a_item) { return Remove(a_item, a_removeIfZero); });
}

void ItemStore::Clear() {
    if (m_data) m_data->clear();
}

const ItemStore::ItemsById* ItemStore::Get(std::string_view a_type) const {
    return m_data && !a_type.empty() ? m_data->Find(a_type) : nullptr;
}

std::shared_ptr<Item> ItemStore::Get(std::string_view a_type, std::string_view a_id, bool a_copy) const {
    const ItemsById* items = Get(a_type);
    const std::shared_ptr<Item>* stored = items && !a_id.empty() ? items->Find(a_id) : nullptr;
    if (!stored) return nullptr;
    // The copy is detached: changing it neither alters the store nor raises an event.
    return a_copy ? std::make_shared<Item>(**stored) : *stored;
}

bool ItemStore::Has(std::string_view a_type, std::string_view a_id, int a_amount) const {
    const std::shared_ptr<Item> stored = Get(a_type, a_id);
    return stored && stored->amount >= a_amount;
}

bool ItemStore::Has(const Item& a_item) const {
    return Has(a_item.type, a_item.id, a_item.amount);
}

int ItemStore::ItemsAmount(std::string_view a_type) const {
    if (!m_data) return 0;
    // The sum is 64 bits wide, so that many large stacks cannot overflow an int before the result
    // is cut to its range.
    std::int64_t sum = 0;
    for (const auto& [type, items] : *m_data) {
        if (!a_type.empty() && type != a_type) continue;
        for (const auto& [id, item] : items) sum += item->amount;
    }
    return Saturate(sum);
}

int ItemStore::CapacityForTheItem(std::string_view a_type, std::string_view a_id) const {
    if (!m_data || a_type.empty() || a_id.empty()) return -1;
    const std::shared_ptr<Item> stored = Get(a_type, a_id);
    // 7 held of at most 10 leaves 3, and 12 of 10 leaves 0 rather than -2. An item that is not
    // stored also gives 0.
    return stored ? std::max(SaturatingSubtract(stored->max, stored->amount), 0) : 0;
}

void ItemStore::DescribeSaved(SavedFields& a_fields) {
    a_fields.Add("Data", m_data);
    // Other methods dereference items without a null check, and Drop finds an entry by the item's
    // own type and id, so loaded data must satisfy both.
    a_fields.Require(HoldsEveryItemUnderItsOwnKeys(), "every item under its own type and id");
}

void ItemStore::Drop(const Item& a_stored) {
    // A listener may have dropped it already, and stored another in its place.
    if (Get(a_stored.type, a_stored.id).get() != &a_stored) return;
    ItemsById& items = (*m_data)[a_stored.type];
    items.Erase(a_stored.id);
    // Erasing the type's last item ends its map too, so a pointer from Get(type) must not be kept
    // across removals. The type is read after the item is erased, which needs the caller's shared
    // pointer.
    if (items.empty()) m_data->Erase(a_stored.type);
}

bool ItemStore::HoldsEveryItemUnderItsOwnKeys() const {
    if (!m_data) return true;
    for (const auto& [type, items] : *m_data) {
        for (const auto& [id, item] : items) {
            if (!item || item->type != type || item->id != id) return false;
        }
    }
    return true;
}

}  // namespace Tavrik
