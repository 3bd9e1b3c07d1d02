/*
 * Turns the configured reward tables into drawable boxes and answers draws by id. Init must run
 * before a draw, because the lookups search the lists that it fills. A multi-box draw calls
 * OpenBox once for each table it names and joins the results in one list.
 */
#include "toolkit/Scripts/General/LootBoxes/GACHA.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(GACHA);

void GACHA::Init(const GachaConfigSO& a_config) {
    boxes.clear();
    for (const BoxData& data : a_config.boxes) boxes.emplace_back().InitBoxWithData(data);
    multiBoxes = a_config.multiBoxes;
}

std::optional<std::vector<Item>> GACHA::OpenBox(std::string_view a_boxId, int a_amount) const {
    const GachaBox* box = FindBox(a_boxId);
    if (!box) return std::nullopt;
    return box->OpenBox(a_amount);
}

std::optional<std::vector<Item>> GACHA::GetPossibleReward(std::string_view a_boxId) const {
    const GachaBox* box = FindBox(a_boxId);
    return box ? box->GetPossibleRewards() : std::nullopt;
}

std::vector<Item> GACHA::OpenMultiBox(std::string_view a_boxId) const {
    std::vector<Item> rewards;
    const GachaMultiBox* multiBox = GetMultiBox(a_boxId);
    if (!multiBox) return rewards;
    for (const Item& table : multiBox->boxes) {
        // With amount 1 and max 3 this makes 1 or 2 draws. An unknown table adds nothing, and the
        // remaining tables are still drawn.
        const std::optional<std::vector<Item>> drawn = OpenBox(table.id, Random::Range(table.amount, table.max));
        if (drawn) std::ranges::copy(*drawn, std::back_inserter(rewards));
    }
    return rewards;
}

const GachaBox* GACHA::FindBox(std::string_view a_boxId) const {
    const auto found = std::ranges::find(boxes, a_boxId, &GachaBox::id);
    return found == boxes.end() ? nullptr : &*found;
}

}  // namespace Tavrik
