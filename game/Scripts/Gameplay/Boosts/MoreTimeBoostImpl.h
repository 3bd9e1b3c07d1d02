#pragma once

#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

namespace Quelbor {

/// Adds the boost's strength, in seconds, to the level timer.
class MoreTimeBoostImpl final : public BoostImpl {
public:
    Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) override;
};

}  // namespace Quelbor
