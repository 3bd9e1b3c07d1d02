#pragma once

#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

namespace Quelbor {

/// Turns the balls of several ids into one id. Its strength is the number of balls, three for each id.
class WandBoostImpl final : public BoostImpl {
public:
    Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) override;
};

}  // namespace Quelbor
