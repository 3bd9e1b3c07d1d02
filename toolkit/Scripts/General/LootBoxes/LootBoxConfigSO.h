#pragma once

#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/LootBoxes/GachaConfigSO.h"
#include "toolkit/Scripts/General/LootBoxes/LootBoxData.h"

namespace Tavrik {

/// The slots, the boxes and the reward tables of a game.
struct LootBoxConfigSO {
    static constexpr std::string_view SUPPLY_BOX_PREFIX = "SUPPLY";

    /// The first definition with that id in any letter case; null for an unknown or empty id.
    const LootBoxData* GetBox(std::string_view a_id) const;

    void Describe(Engine::Fields& a_fields);
    /// Logs each definition that an earlier one hides.
    void OnLoaded() const;

    LootBoxStoreData storeDataSettings;  ///< A supply slot names its box, and a free slot has no id.
    std::vector<LootBoxData> lootBoxes;
    GachaConfigSO GACHAData;
};

}  // namespace Tavrik
