#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Orvane {

/// A full-screen advert of our own. It counts down, and the game's clocks stand still while it shows.
class HouseAdvert final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    /// Whether the countdown had run out. The advert is off the screen by then.
    Engine::Event<bool> e_onClosed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowCountdown();
    bool HasRunOut() const { return m_elapsed >= m_seconds; }
    void Close();

    float m_seconds = 0;
    /// Then it can be left at any time and closes by itself; otherwise it can be closed only after the countdown.
    bool m_skippable = false;
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::SceneObject> m_countdown;
    Engine::Ref<Engine::Label> m_secondsLabel;
    Engine::Ref<Engine::Slider> m_progress;
    Engine::Ref<Engine::SceneObject> m_rays;
    float m_elapsed = 0;
};

}  // namespace Orvane
