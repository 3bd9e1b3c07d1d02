/*
 * Sets a slider to the user's win streak as a share of the longest one counted, at once or as a
 * fill over kFillSeconds.
 */
#include "game/Scripts/UI/UIElements/UIWinSteakPart.h"

#include "engine/tween/Tween.h"
#include "game/Scripts/General/TheGameMode.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kFillSeconds = 1;

}  // namespace

ENGINE_COMPONENT(UIWinSteakPart);

void UIWinSteakPart::BeginPlay(bool a_animate) {
    const int streak = TheGameMode::I().GetUser().GetUserData().winStreak;
    const float share = static_cast<float>(streak) / UserData::kMaxWinStreak;
    // The animated fill is set up one whole bar below its target: for a share of 0.6, the value
    // set first is -0.4.
    m_slider->SetValue(a_animate ? share - 1 : share);
    if (a_animate) Tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, share, kFillSeconds);
}

void UIWinSteakPart::Describe(Fields& a_fields) {
    a_fields.Required("m_slider", m_slider);
}

}  // namespace Quelbor
