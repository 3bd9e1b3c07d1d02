#pragma once

#include <vector>

#include "engine/tween/Curve.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Engine {
class ContentFitter;
}

namespace Quelbor {

/// Lists rewards, each popping in after the one before. It runs on unscaled time, since it may open over a time-out.
class UIRewardPanel final : public Tavrik::PopupPanel {
public:
    void BeginPlay(std::vector<Tavrik::Item> a_rewards);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Task<> CreateViews(std::vector<Tavrik::Item> a_rewards);
    Engine::Task<> RevealCloseButton();

    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<Engine::ContentFitter> m_contentSizeFitter;
    Engine::Curve m_curve;
    float m_delayDelta = 0;
    float m_startDelay = 0;
};

}  // namespace Quelbor
