#pragma once

#include <string>

#include "engine/tween/Curve.h"
#include "engine/ui/Label.h"

namespace Engine {
class Slider;
}

namespace Quelbor {

/// The bar that drains until the combo ends, with the level's XP beside it.
class UIComboTimer final : public Engine::Component {
public:
    void RestartTimer(float a_getTimeToFinish, int a_coeff, int a_xp);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Label> m_xpText;
    Engine::Ref<Engine::Label> m_comboText;
    Engine::Curve m_ease = Engine::EEase::Linear;
    std::string m_combo;
};

}  // namespace Quelbor
