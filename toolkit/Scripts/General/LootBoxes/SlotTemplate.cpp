/*
 * Builds the player's slots from the configured template, either new or combined with a save. Both
 * ways start from a copy of the template's store, so the number of slots and the opening limit
 * come from the configuration. Merge then decides slot by slot what is kept from the save.
 */
#include "toolkit/Scripts/General/LootBoxes/SlotTemplate.h"

namespace Tavrik::SlotTemplate {
namespace {

using ExtensionMethods::IsEmpty;
using Slot = std::shared_ptr<LootBoxData>;

Slot MergeSlot(const LootBoxConfigSO& a_config, const LootBoxData* a_template, const Slot& a_saved) {
    // Where the template has no box, the player's ordinary box stays, but a saved supply box is
    // removed.
    if (IsEmpty(a_template)) return a_saved && a_saved->IsSupply() ? nullptr : a_saved;

    const LootBoxData* definition = a_config.GetBox(a_template->id);
    if (!a_template->IsSupply()) return LootBoxData::CopyOf(definition);
    // An ordinary box that the player still holds is not lost when its slot has become a supply
    // slot.
    if (!IsEmpty(a_saved.get()) && !a_saved->IsSupply()) return a_saved;
    if (!definition) return nullptr;
    if (IsEmpty(a_saved.get())) return LootBoxData::CopyOf(definition);

    Slot supply = LootBoxData::CopyOf(a_saved.get());
    supply->openConditions = definition->openConditions;
    // Must follow the line above, which overwrites amount as well. A box saved at 40 of 60 seconds
    // whose definition now says 90 goes on at 40 of 90.
    supply->openConditions.amount = a_saved->openConditions.amount;
    supply->rewardAmount = definition->rewardAmount;
    return supply;
}

}  // namespace

LootBoxStoreData NewSlots(const LootBoxConfigSO& a_config) {
    LootBoxStoreData store = a_config.storeDataSettings;
    for (Slot& slot : store.slots) {
        const LootBoxData* definition = slot && slot->IsSupply() ? a_config.GetBox(slot->id) : nullptr;
        // The copied store still points to the configuration's own boxes, so each one is replaced
        // by a copy or by null.
        slot = definition ? LootBoxData::CopyOf(definition) : nullptr;
    }
    return store;
}

LootBoxStoreData Merge(const LootBoxConfigSO& a_config, const LootBoxStoreData& a_saved) {
    LootBoxStoreData store = a_config.storeDataSettings;
    for (std::size_t i = 0; i < store.slots.size(); ++i) {
        // The saved list is indexed without a check; InitPlayerBoxes compares the sizes before it
        // calls Merge.
        store.slots[i] = MergeSlot(a_config, store.slots[i].get(), a_saved.slots[i]);
    }
    return store;
}

}  // namespace Tavrik::SlotTemplate
