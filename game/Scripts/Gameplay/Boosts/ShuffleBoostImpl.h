#pragma once

#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

namespace Quelbor {

/// Deals the ids of the balls in view anew; boxes keep theirs.
class ShuffleBoostImpl final : public BoostImpl {
public:
    Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) override;
};

}  // namespace Quelbor
