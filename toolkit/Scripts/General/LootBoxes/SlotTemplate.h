#pragma once

#include "toolkit/Scripts/General/LootBoxes/LootBoxConfigSO.h"

/// Makes the player's slots agree with the configured template.
namespace Tavrik::SlotTemplate {

/// The slots of a new player: the supply boxes, and nothing else.
LootBoxStoreData NewSlots(const LootBoxConfigSO& a_config);
/// The saved slots, of which there are as many as the template has, brought up to date with it.
LootBoxStoreData Merge(const LootBoxConfigSO& a_config, const LootBoxStoreData& a_saved);

}  // namespace Tavrik::SlotTemplate
