/*
 * Reads the reward tables and multi-boxes from data and checks them once loaded. OnLoaded fills
 * the lookup table that Get searches, so Get finds nothing before it; multi-boxes are searched
 * directly in their list.
 */
#include "toolkit/Scripts/General/LootBoxes/GachaConfigSO.h"

#include <algorithm>

namespace Tavrik {

using namespace Engine;

void GachaItem::Describe(Fields& a_fields) {
    a_fields.Optional("item", item);
    a_fields.Optional("weight", weight);
}

void BoxData::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("rewards", rewards);
}

const GachaMultiBox* GachaMultiBox::Find(const std::vector<GachaMultiBox>& a_multiBoxes, std::string_view a_boxId) {
    const auto found = std::ranges::find(a_multiBoxes, a_boxId, &GachaMultiBox::id);
    // The empty id is ruled out apart from the search, since an entry that has an empty id itself
    // would match it.
    return a_boxId.empty() || found == a_multiBoxes.end() ? nullptr : &*found;
}

void GachaMultiBox::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("boxes", boxes);
}

void GachaConfigSO::Describe(Fields& a_fields) {
    a_fields.Optional("multiBoxes", multiBoxes);
    a_fields.Optional("boxes", boxes);
}

void GachaConfigSO::OnLoaded() {
    if (boxes.empty()) Log::Error("GACHA boxes config is empty!");
    m_dataTable = {};
    for (const BoxData& box : boxes) m_dataTable.Add(box, "Unable to adddd box data! ");
    for (const GachaMultiBox& multiBox : multiBoxes) {
        // The lookup returns the first match, so a different address means that an earlier entry
        // has the same id.
        if (!multiBox.id.empty() && GetMultiBox(multiBox.id) != &multiBox) {
            Log::Error("Duplicated multi-box id in config! {}", multiBox.id);
        }
    }
}

}  // namespace Tavrik
