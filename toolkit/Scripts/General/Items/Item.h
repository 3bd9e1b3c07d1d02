#pragma once

#include <string>

#include "toolkit/Scripts/Utils/Saving/RecordMembers.h"

namespace Tavrik {

/// One stack of something that can be owned, granted or paid: `Item{"Resource", "SOFT", 5}`.
struct Item {
    std::string type;
    std::string id;
    int amount = 0;
    int max = 0;  ///< The most that a clamping store holds of it; 0 or less is no limit.

    std::string TypeIDPair() const { return type + "_" + id; }
    std::string ToString() const;

    /// The members of data and saves alike; see `DataMembers`.
    template <class M>
    void Members(M& a_members);
    void Describe(Engine::Fields& a_fields);
    void DescribeSaved(SavedFields& a_fields);

    bool operator==(const Item&) const = default;
};

/// The left item with the amounts and the maxima of both added or subtracted.
Item operator+(Item a_left, const Item& a_right);
Item operator-(Item a_left, const Item& a_right);

namespace ItemStatics {

/// It has both a type and an id.
bool IsValid(const Item& a_item);

}  // namespace ItemStatics

}  // namespace Tavrik
