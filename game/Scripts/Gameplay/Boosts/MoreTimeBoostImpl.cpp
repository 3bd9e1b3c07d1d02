/*
 * Flies a visual to the level timer and adds the time once it has arrived, so the count-up and the
 * punch happen where the player is looking.
 */
#include "game/Scripts/Gameplay/Boosts/MoreTimeBoostImpl.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kCountUpSeconds = 0.5f;

}  // namespace

Task<> MoreTimeBoostImpl::Implement(int a_amount, Item a_boostData) {
    CreateVisual(Constants::VFX::VFX_BigVisual_MoreTime, RandomSpot());
    const Ref<GameUI> display = MergeGameMode::Instance()->GetGameUI();
    co_await FlyVisualTo(display->GameTimer().Object().Child(0), EEase::OutSine, 0);

    // Both factors count: an amount of 2 with a strength of 30 adds 60.
    display->AddMoreTime_Visualizing(a_amount * a_boostData.amount, kCountUpSeconds);
    QuelborStatics::DoDefaultPunchScale(display->GameTimer());
    RemoveVisual();
}

}  // namespace Quelbor
