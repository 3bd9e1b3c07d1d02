#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/DefinitionTable.h"

namespace Tavrik {

/// One reward of a table, and how likely it is.
struct GachaItem {
    std::optional<Item> item;  ///< A draw gives from its `amount` to its `max`, both included.
    int weight = 0;

    void Describe(Engine::Fields& a_fields);
};

/// The definition of a reward table.
struct BoxData {
    std::string id;
    std::vector<GachaItem> rewards;

    void Describe(Engine::Fields& a_fields);
};

/// Several reward tables that are opened at once.
struct GachaMultiBox {
    /// The first with that id; null for an unknown or empty id.
    static const GachaMultiBox* Find(const std::vector<GachaMultiBox>& a_multiBoxes, std::string_view a_boxId);

    std::string id;
    /// Each `id` names a table, which gives from `amount` up to but excluding `max` draws.
    std::vector<Item> boxes;

    void Describe(Engine::Fields& a_fields);
};

/// Every reward table of a game.
class GachaConfigSO {
public:
    /// These give null for an unknown id.
    std::shared_ptr<const BoxData> Get(std::string_view a_boxId) const { return m_dataTable.Get(a_boxId, false); }
    const GachaMultiBox* GetMultiBox(std::string_view a_boxId) const {
        return GachaMultiBox::Find(multiBoxes, a_boxId);
    }

    void Describe(Engine::Fields& a_fields);
    /// Of two tables or multi-boxes with one id, the first stays and the second is logged.
    void OnLoaded();

    std::vector<GachaMultiBox> multiBoxes;
    std::vector<BoxData> boxes;

private:
    DefinitionTable<BoxData> m_dataTable;
};

}  // namespace Tavrik
