#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Quelbor {

/// A small map from ids to values, ordered by slot: a new id takes the slot that was freed last, or else a new one at
/// the end. Generation draws by position, so this order shapes the levels.
template <class Value>
class SlotMap {
public:
    int Count() const { return static_cast<int>(m_slots.size() - m_freed.size()); }

    /// None past the end.
    std::optional<int> KeyAt(int a_position) const {
        for (const Slot& slot : m_slots) {
            if (slot && a_position-- == 0) return slot->first;
        }
        return std::nullopt;
    }

    Value* Find(int a_key) {
        const auto slot = FindSlot(a_key);
        return slot == m_slots.end() ? nullptr : &(*slot)->second;
    }

    /// The key must be new.
    Value& Add(int a_key, Value a_value) {
        Slot& slot = m_freed.empty() ? m_slots.emplace_back() : m_slots[m_freed.back()];
        if (!m_freed.empty()) m_freed.pop_back();
        return slot.emplace(a_key, std::move(a_value)).second;
    }

    void Remove(int a_key) {
        const auto slot = FindSlot(a_key);
        if (slot == m_slots.end()) return;
        slot->reset();
        m_freed.push_back(slot - m_slots.begin());
    }

private:
    using Slot = std::optional<std::pair<int, Value>>;

    auto FindSlot(int a_key) {
        return std::ranges::find_if(m_slots, [=](const Slot& a_slot) { return a_slot && a_slot->first == a_key; });
    }

    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_freed;
};

}  // namespace Quelbor
