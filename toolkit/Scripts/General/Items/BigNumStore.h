#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/Items/BigNum.h"

namespace Tavrik {

/// Holds big numbers by id, and tells of every change. A stored number is shared and never dropped.
class BigNumStore {
public:
    /// For an unknown id, a zero that is not stored.
    std::shared_ptr<BigNum> Get(const std::string& a_id) const;
    bool Add(BigNum a_addMe);
    /// The stored amount may fall below 0.
    bool Remove(BigNum a_removeMe);
    bool Has(const BigNum& a_num) const;

    /// The stored number after the change, and the number that was added or removed.
    using OnBigNumChange = Engine::Event<const BigNum&, const BigNum&>;
    OnBigNumChange e_onBigNumChange;

private:
    std::map<std::string, std::shared_ptr<BigNum>> m_data;
};

}  // namespace Tavrik
