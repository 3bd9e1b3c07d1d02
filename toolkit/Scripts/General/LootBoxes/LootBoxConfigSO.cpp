/*
 * Reads the loot-box definitions and finds them by id without regard to letter case. OnLoaded uses
 * the same lookup to report duplicates, so ids that differ only in case count as one.
 */
#include "toolkit/Scripts/General/LootBoxes/LootBoxConfigSO.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace Tavrik {

const LootBoxData* LootBoxConfigSO::GetBox(std::string_view a_id) const {
    // The parameter is an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    const auto upper = [](unsigned char a_letter) { return std::toupper(a_letter); };
    const auto found = std::ranges::find_if(
        lootBoxes, [&](const LootBoxData& a_box) { return std::ranges::equal(a_box.id, a_id, {}, upper, upper); });
    return a_id.empty() || found == lootBoxes.end() ? nullptr : &*found;
}

void LootBoxConfigSO::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("storeDataSettings", storeDataSettings);
    a_fields.Optional("lootBoxes", lootBoxes);
    a_fields.Optional("GACHAData", GACHAData);
}

void LootBoxConfigSO::OnLoaded() const {
    for (const LootBoxData& box : lootBoxes) {
        if (!box.id.empty() && GetBox(box.id) != &box)
            Engine::Log::Error("Duplicated loot box id in config! {}", box.id);
    }
}

}  // namespace Tavrik
