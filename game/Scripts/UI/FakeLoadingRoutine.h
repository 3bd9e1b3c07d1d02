#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Quelbor {

/// The boot screen's bar: it creeps forward while the game waits, and then fills in steps of a second.
class FakeLoadingRoutine final : public Engine::Component {
public:
    void StartLoading(std::function<void()> a_completeCallback);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnUpdate() override;
    Engine::Task<> Load();

    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Label> m_text;
    float m_loadingTime = 0;
    float m_deltaLoadingPercentage = 0.5f;  ///< How far the time may stray, as a share of it.
    float m_sliderFillSpeed = 1;
    float m_sliderAimValue = 0.35f;
    std::function<void()> m_completeCallback;
};

}  // namespace Quelbor
