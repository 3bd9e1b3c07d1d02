#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Gameplay/EGameOverReason.h"
#include "game/Scripts/UI/UIPanels/OfferPanel.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UIResourceView;

/// Offers to go on with a lost level, for a price or an advert.
class UIGameOverPanel final : public OfferPanel {
public:
    using OfferPanel::Show;
    void Show(EGameOverReason a_reason);
    /// The first call only shows what leaving costs; the second leaves the level.
    void Close() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    void OnPlayOnButton();
    void OnAdButton();
    void Grant();
    void ShowLeaveStep();
    void Leave();

    Engine::Ref<Engine::Label> m_playOnPrice;
    Engine::Ref<Engine::Button> m_playOnButton;
    Engine::Ref<Engine::Button> m_adButton;
    Engine::Ref<UIResourceView> m_resView;
    std::array<Engine::Ref<Engine::SceneObject>, 2> parts;  ///< The offer, the leave step.
    Engine::Ref<Engine::Label> m_title;
    Engine::Ref<Engine::Label> m_description;
    Engine::Ref<Engine::Image> m_image;
    std::array<const Engine::Sprite*, 2> m_variations{};  ///< For a dead end, for any other reason.
    EGameOverReason m_reason = EGameOverReason::NONE;
    Tavrik::Item m_cost;
    int m_leaveStep = 0;
};

}  // namespace Quelbor
