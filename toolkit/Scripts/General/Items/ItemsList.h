#pragma once

#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"

namespace Tavrik {

/// A list of items as a record of its own, for data and for saves.
struct ItemsList {
    std::vector<Item> items;

    void Describe(Engine::Fields& a_fields) { a_fields.Optional("items", items); }
    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("items", items); }
};

}  // namespace Tavrik
