/*
 * Formats, describes and combines item stacks. Data and saves go through the same member list, so
 * a member added there reaches both.
 */
#include "toolkit/Scripts/General/Items/Item.h"

#include <fmt/format.h>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

std::string Item::ToString() const {
    return fmt::format("Item: {}/{} [{}/{}]", type, id, amount, max);
}

template <class M>
void Item::Members(M& a_members) {
    a_members.Optional("type", type);
    a_members.Optional("id", id);
    a_members.Optional("amount", amount);
    a_members.Optional("max", max);
    a_members.Derived("TypeIDPair", TypeIDPair());
}

void Item::Describe(Engine::Fields& a_fields) {
    DescribeMembers(a_fields, *this);
}

void Item::DescribeSaved(SavedFields& a_fields) {
    DescribeMembers(a_fields, *this);
}

// The right item's type and id are not compared, so the caller must pair matching items. 5/10 plus
// 3/10 gives 8/20.
Item operator+(Item a_left, const Item& a_right) {
    a_left.amount = SaturatingAdd(a_left.amount, a_right.amount);
    a_left.max = SaturatingAdd(a_left.max, a_right.max);
    return a_left;
}

// The result may fall below 0, as nothing clamps it there: 2 minus 5 gives an amount of -3.
Item operator-(Item a_left, const Item& a_right) {
    a_left.amount = SaturatingSubtract(a_left.amount, a_right.amount);
    a_left.max = SaturatingSubtract(a_left.max, a_right.max);
    return a_left;
}

bool ItemStatics::IsValid(const Item& a_item) {
    return !a_item.type.empty() && !a_item.id.empty();
}

}  // namespace Tavrik
