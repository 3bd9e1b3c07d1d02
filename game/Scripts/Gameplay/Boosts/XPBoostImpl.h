#pragma once

#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

namespace Quelbor {

/// Multiplies the XP of every later merge by the boost's strength.
class XPBoostImpl final : public BoostImpl {
public:
    Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) override;
};

}  // namespace Quelbor
