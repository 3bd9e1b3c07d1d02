#pragma once

#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

namespace Quelbor {

/// Breaks three equal balls once a second, as many times as the boost is strong.
class HammerBoostImpl final : public BoostImpl {
public:
    Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) override;

private:
    static void Hit();
};

}  // namespace Quelbor
