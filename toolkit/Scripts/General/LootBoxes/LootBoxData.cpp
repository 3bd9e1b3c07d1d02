/*
 * Copies loot boxes and reads and writes them, both as configured data and as the player's save.
 * Each type lists its members once in Members, and both Describe methods pass through that list,
 * so a member added there reaches data and saves together.
 */
#include "toolkit/Scripts/General/LootBoxes/LootBoxData.h"

#include "toolkit/Scripts/General/LootBoxes/LootBoxConfigSO.h"

namespace Tavrik {

using namespace Engine;

std::shared_ptr<LootBoxData> LootBoxData::CopyOf(const LootBoxData* a_other) {
    // Without a source the result is not null but a box with an empty id, which IsEmpty treats as
    // empty.
    return std::make_shared<LootBoxData>(a_other ? *a_other : LootBoxData{});
}

bool LootBoxData::IsSupply() const {
    // The prefix must match in letter case: SUPPLY_A is a supply box, Supply_A is not.
    return id.starts_with(LootBoxConfigSO::SUPPLY_BOX_PREFIX);
}

template <class M>
void LootBoxData::Members(M& a_members) {
    a_members.Optional("id", id);
    a_members.Optional("openConditions", openConditions);
    a_members.Optional("gachaId", gachaId);
    a_members.Optional("state", state);
    a_members.Saved("timeLabel", timeLabel);
    a_members.Optional("rewardAmount", rewardAmount);
    // The state is checked after it is read, so a value outside EState is refused and does not
    // reach the switch in BoxAction.
    a_members.Require(!EnumName(state).empty(), "a box in a known state");
}

void LootBoxData::Describe(Fields& a_fields) {
    DescribeMembers(a_fields, *this);
}

void LootBoxData::DescribeSaved(SavedFields& a_fields) {
    DescribeMembers(a_fields, *this);
}

bool ReadData(const DataNode& a_node, std::shared_ptr<LootBoxData>& o_value) {
    // A null node is a valid empty slot and counts as success. Otherwise a new box is filled, and
    // the result tells whether that worked.
    o_value = a_node.IsNull() ? nullptr : std::make_shared<LootBoxData>();
    return !o_value || ReadData(a_node, *o_value);
}

template <class M>
void LootBoxStoreData::Members(M& a_members) {
    a_members.Optional("slots", slots);
    a_members.Optional("simultaneousOpeningBoxesCount", simultaneousOpeningBoxesCount);
}

void LootBoxStoreData::Describe(Fields& a_fields) {
    DescribeMembers(a_fields, *this);
}

void LootBoxStoreData::DescribeSaved(SavedFields& a_fields) {
    DescribeMembers(a_fields, *this);
}

}  // namespace Tavrik
