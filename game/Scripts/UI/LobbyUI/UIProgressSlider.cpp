/*
 * Adds progress to the caller's item, moves the bar to the new share and, once the maximum is
 * reached, grants the held reward and resets the progress stored with the user. TryProgress looks
 * up what comes next, and GiveReward shows it.
 */
#include "game/Scripts/UI/LobbyUI/UIProgressSlider.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UIItemView.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(UIProgressSlider);

void UIProgressSlider::TryProgress(Item& o_current, const Item& a_added) {
    o_current.amount = SaturatingAdd(o_current.amount, a_added.amount);
    // A maximum of 0 would divide by zero, so at least 1 is used; 30 of 120 fills the bar to 0.25.
    const float share = static_cast<float>(o_current.amount) / static_cast<float>(std::max(o_current.max, 1));
    Tween::Property(*m_sliderImage, &Slider::Value, &Slider::SetValue, share, kFillSeconds);
    // With a maximum of 100, 99 ends here and 100 goes on to the reward.
    if (o_current.amount < o_current.max) return;

    int level = 0;
    std::optional<Item> next;
    QuelborConfigs::GetProgressRewardByXP(o_current.amount, level, next);
    GiveReward(next);
}

void UIProgressSlider::GiveReward(const std::optional<Item>& a_next) {
    TheGameMode& mode = TheGameMode::I();
    // The effect takes its own copy of the reward and is not waited for, so the grant below does
    // not depend on it.
    StartTask(mode.GetUI().GetSceneUI().AnimateLevelProgressReward(m_reward, m_rewardView->Object()));
    if (m_reward) mode.GetUser().AddItem(*m_reward);
    // No amount is given, so Item's default is what the progress restarts from.
    mode.GetUser().SetItem({TYPE_RESOURCE, UID_LPROGRESS_INGAME});
    m_rewardView->Init(a_next ? &*a_next : nullptr, false);
}

void UIProgressSlider::OnTimerElapsed() {
    Object().SetActive(false);
    if (m_timer) m_timer->e_onTimerElapsed.Unsubscribe(*this);
}

void UIProgressSlider::Describe(Fields& a_fields) {
    a_fields.Required("m_sliderImage", m_sliderImage);
    a_fields.Required("m_rewardView", m_rewardView);
    a_fields.Optional("m_timer", m_timer);
    a_fields.Optional("m_reward", m_reward);
}

}  // namespace Quelbor
