#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/LootBoxes/GachaBox.h"

namespace Tavrik {

/// Draws rewards from the configured tables, by their exact ids.
class GACHA final : public Engine::Component {
public:
    void Init(const GachaConfigSO& a_config);

    /// These two give none for an unknown table.
    std::optional<std::vector<Item>> OpenBox(std::string_view a_boxId, int a_amount) const;
    std::optional<std::vector<Item>> GetPossibleReward(std::string_view a_boxId) const;

    /// Empty for an unknown multi-box.
    std::vector<Item> OpenMultiBox(std::string_view a_boxId) const;
    const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const {
        return GachaMultiBox::Find(multiBoxes, a_boxId);
    }

    std::vector<GachaMultiBox> multiBoxes;
    std::vector<GachaBox> boxes;

private:
    const GachaBox* FindBox(std::string_view a_boxId) const;
};

}  // namespace Tavrik
