/*
 * Sets the combo timer's XP factor, then flies a visual to the combo's bar.
 */
#include "game/Scripts/Gameplay/Boosts/XPBoostImpl.h"

#include "game/Scripts/Gameplay/ComboTimer.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr Vec3 kStartPosition{0, -1, 0};
constexpr float kScaleOnArrival = 0.25f;

}  // namespace

Task<> XPBoostImpl::Implement(int /*a_amount*/, Item a_boostData) {
    CreateVisual(Constants::VFX::VFX_BigVisual_XPBoost, kStartPosition);
    ComboTimer& comboTimer = *MergeGameMode::Instance()->comboTimer;
    // Set before the flight, so merges made meanwhile already count. A later boost replaces the
    // factor: 2 and then 3 gives 3, not 6.
    comboTimer.AddXPCoeff(a_boostData.amount);
    co_await FlyVisualTo(comboTimer.Bar(), EEase::OutQuad, kScaleOnArrival);
    RemoveVisual();
}

}  // namespace Quelbor
