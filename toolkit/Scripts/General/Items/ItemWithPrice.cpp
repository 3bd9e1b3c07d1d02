/*
 * Describes an offer whose item is required and whose price may be absent.
 */
#include "toolkit/Scripts/General/Items/ItemWithPrice.h"

namespace Tavrik {

void ItemWithPrice::Describe(Engine::Fields& a_fields) {
    a_fields.Required("item", item);
    a_fields.Optional("price", price);
}

}  // namespace Tavrik
