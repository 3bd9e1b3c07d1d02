/*
 * Moves a loading bar towards an aim value and calls back when it is full. OnUpdate eases the
 * slider to the aim on each update, at first only to the default 0.35. StartLoading starts Load,
 * which raises the aim step by step, then fills the bar and runs the callback.
 */
#include "game/Scripts/UI/FakeLoadingRoutine.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kShortestLoadingTime = 0.001f;

}  // namespace

ENGINE_COMPONENT(FakeLoadingRoutine);

void FakeLoadingRoutine::StartLoading(std::function<void()> a_completeCallback) {
    m_completeCallback = std::move(a_completeCallback);
    m_slider->SetMaxValue(1);
    StartRoutine(Load());
}

void FakeLoadingRoutine::Describe(Fields& a_fields) {
    a_fields.Required("m_slider", m_slider);
    a_fields.Required("m_text", m_text);
    a_fields.Optional("m_loadingTime", m_loadingTime);
    a_fields.Optional("m_deltaLoadingPercentage", m_deltaLoadingPercentage);
    a_fields.Optional("m_sliderFillSpeed", m_sliderFillSpeed);
}

void FakeLoadingRoutine::OnUpdate() {
    // Held to 1 so that a long frame lands on the aim and does not overshoot it.
    const float share = std::clamp(Time::Delta() * m_sliderFillSpeed, 0.0f, 1.0f);
    m_slider->SetValue(std::lerp(m_slider->Value(), m_sliderAimValue, share));
    m_text->SetText(fmt::format("Loading... {}%", std::min(static_cast<int>(m_slider->Value() * 100), 100)));
}

Task<> FakeLoadingRoutine::Load() {
    const float spread = Random::Range(-m_deltaLoadingPercentage, m_deltaLoadingPercentage);
    // A time of 4 with a spread of 0.5 gives 6 and a step of 1/6. The lower bound keeps a time of
    // 0 from dividing by zero.
    const float step = 1 / std::max(m_loadingTime + spread * m_loadingTime, kShortestLoadingTime);
    for (float progress = m_slider->Value(); progress < 1;) {
        progress += step;
        m_sliderAimValue = progress;
        co_await Wait(1);
    }
    m_slider->SetValue(1);
    if (m_completeCallback) m_completeCallback();
}

}  // namespace Quelbor
