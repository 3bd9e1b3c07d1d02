/*
 * Cuts the level's lines into lines of one ball and leaves it to Shelf to serve them in turn,
 * while the counter follows the number of ids left.
 */
#include "game/Scripts/Gameplay/Shelves/ShelfBox.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/UI/GameUI/BoxUI.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(ShelfBox);

void ShelfBox::BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator) {
    ShelfData singles = ModifyDataForBox(a_data);
    m_boxUI->BeginPlay(static_cast<int>(singles.lines.size()));
    Shelf::BeginPlay(std::move(singles), a_levelGenerator);
    // No ball can leave a box that starts empty, so OnShelfEmptied would not come to retire it.
    if (!NotEmpty()) Retire();
}

ShelfData ShelfBox::ModifyDataForBox(const ShelfData& a_data) {
    ShelfData singles;
    for (const LineData& line : a_data.lines) {
        for (const int id : line.pickupIDs) {
            // Lines {4, -1, 7} and {2} become {4}, {7} and {2}, and the counter starts at 3.
            if (id >= 0) singles.lines.push_back({{id}});
        }
    }
    return singles;
}

void ShelfBox::OnPickupTaken() {
    m_boxUI->SetAmount(static_cast<int>(AllIds().size()));
}

void ShelfBox::Describe(Fields& a_fields) {
    Shelf::Describe(a_fields);
    a_fields.Required("m_boxUI", m_boxUI);
}

}  // namespace Quelbor
