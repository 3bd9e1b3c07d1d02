#pragma once

#include "engine/ui/Label.h"

namespace Engine {
class Slider;
}

namespace Quelbor {

/// The bar on a box that shows how many balls it still holds. Its dividers are laid out for a width of 236.
class BoxUI final : public Engine::Component {
public:
    void BeginPlay(int a_amount);
    void OnMoveForward() { SetAmount(m_nowAmount - 1); }
    void SetAmount(int a_amount);
    int Amount() const { return m_nowAmount; }

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Label> m_leftAmountText;
    Engine::Ref<Engine::Slider> m_leftAmountSlider;
    Engine::Ref<Engine::SceneObject> m_divider;  ///< Inactive; it is only copied.
    int m_startAmount = 0;
    int m_nowAmount = 0;
};

}  // namespace Quelbor
