#pragma once

#include "engine/ui/Slider.h"

namespace Quelbor {

/// The bar that shows how many levels the player has won in a row.
class UIWinSteakPart final : public Engine::Component {
public:
    void BeginPlay(bool a_animate);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Slider> m_slider;
};

}  // namespace Quelbor
