/*
 * Keeps one shared number per id, created by the first Add and then changed in place. Add and
 * Remove take their argument by value, so it stays unchanged even if it was copied from the stored
 * number, and both raise the event after the change.
 */
#include "toolkit/Scripts/General/Items/BigNumStore.h"

#include "engine/core/Log.h"

namespace Tavrik {

std::shared_ptr<BigNum> BigNumStore::Get(const std::string& a_id) const {
    const auto found = m_data.find(a_id);
    return found != m_data.end() ? found->second : std::make_shared<BigNum>(BigNum{a_id, 0});
}

bool BigNumStore::Add(BigNum a_addMe) {
    if (a_addMe.id.empty()) return false;
    const std::shared_ptr<BigNum> stored = Get(a_addMe.id);
    // Stores the fresh zero that Get made for an unknown id; for a known id emplace does nothing.
    m_data.emplace(a_addMe.id, stored);
    stored->amount += a_addMe.amount;
    e_onBigNumChange.Raise(*stored, a_addMe);
    return true;
}

bool BigNumStore::Remove(BigNum a_removeMe) {
    if (a_removeMe.id.empty() || m_data.empty()) return false;
    if (!m_data.contains(a_removeMe.id)) {
        Engine::Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    const std::shared_ptr<BigNum> stored = Get(a_removeMe.id);
    stored->amount -= a_removeMe.amount;
    e_onBigNumChange.Raise(*stored, a_removeMe);
    return true;
}

bool BigNumStore::Has(const BigNum& a_num) const {
    // An unknown id fails even for an amount of 0.
    return m_data.contains(a_num.id) && Get(a_num.id)->amount >= a_num.amount;
}

}  // namespace Tavrik
