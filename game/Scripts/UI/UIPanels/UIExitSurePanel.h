#pragma once

#include "game/Scripts/UI/UIPanels/OfferPanel.h"

namespace Quelbor {

class UILoseThesePart;

/// Asks whether the player really wants to leave the level, and shows what it costs.
class UIExitSurePanel final : public OfferPanel {
public:
    void Show() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnQuitClick();

    Engine::Ref<UILoseThesePart> m_loseThesePart;
    Engine::Ref<Engine::Button> m_exitButton;
};

}  // namespace Quelbor
