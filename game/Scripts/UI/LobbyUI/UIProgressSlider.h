#pragma once

#include <optional>

#include "engine/ui/Slider.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UIItemView;
class UITickingTimer;

/// A bar of progress towards a reward. The lobby keeps it hidden.
class UIProgressSlider final : public Engine::Component {
public:
    void BeginPlay() { Object().SetActive(false); }

    /// Gives the reward when that brings the progress to its maximum.
    void TryProgress(Tavrik::Item& o_current, const Tavrik::Item& a_added);
    /// Grants `m_reward`, starts the progress anew and shows what comes next.
    void GiveReward(const std::optional<Tavrik::Item>& a_next);
    void OnTimerElapsed();

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Slider> m_sliderImage;
    Engine::Ref<UIItemView> m_rewardView;
    Engine::Ref<UITickingTimer> m_timer;
    std::optional<Tavrik::Item> m_reward;
};

}  // namespace Quelbor
