/*
 * Drives the combo bar, its multiplier and the XP text. Each RestartTimer fills the bar and drains
 * it over the given time, and the combo text is cleared when the drain completes.
 */
#include "game/Scripts/UI/GameUI/UIComboTimer.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

/// The XP changes when the merge's stars have landed on it.
constexpr float kStarFlightSeconds = 1.2f;

}  // namespace

ENGINE_COMPONENT(UIComboTimer);

void UIComboTimer::RestartTimer(float a_getTimeToFinish, int a_coeff, int a_xp) {
    // The earlier drain has to stop first, or it would go on moving the slider and clear the new
    // combo's text when it ended.
    Tween::Kill(*m_slider);
    m_slider->SetValue(1);
    Tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, 0.0f, a_getTimeToFinish)
        .Ease(m_ease)
        .OnComplete([this] { m_comboText->SetText(""); });

    m_comboText->SetText(fmt::format("{} x{}", m_combo, a_coeff));
    QuelborStatics::DoDefaultPunchScale(*m_comboText);
    // Later restarts do not cancel this call, so merges half a second apart update the XP half a
    // second apart.
    Tween::DelayedCall(*this, kStarFlightSeconds, [this, a_xp] { m_xpText->SetText(std::to_string(a_xp)); }).Unscaled();
}

void UIComboTimer::Describe(Fields& a_fields) {
    a_fields.Required("m_slider", m_slider);
    a_fields.Required("m_xpText", m_xpText);
    a_fields.Required("m_comboText", m_comboText);
    a_fields.Optional("m_ease", m_ease);
}

// Not at the start: a start boost can merge before that.
void UIComboTimer::OnCreate() {
    m_xpText->SetText("0");
    m_slider->SetValue(0);
    m_combo = Locale::GetText("SID_COMBO");
}

}  // namespace Quelbor
