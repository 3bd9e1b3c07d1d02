#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Tavrik {

/// The overlay that covers a change of scene. Its touchable picture takes every touch for as long as it is active.
/// Without an overlay in the scene each operation logs an error and calls back at once.
class UILoaderBetween final : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static void Show(Callback a_finishCallback = {});
    static void Hide(Callback a_finishCallback = {});
    static void ShowHide(Callback a_actionBetween);

    void Describe(Engine::Fields& a_fields) override;

private:
    static void Run(Engine::Task<> (UILoaderBetween::*a_routine)(Callback), Callback a_callback);

    void OnCreate() override;
    Engine::Task<> ShowRoutine(Callback a_finishCallback);
    Engine::Task<> HideRoutine(Callback a_finishCallback);
    Engine::Task<> ShowHideRoutine(Callback a_actionBetween);
    Engine::Task<> FadeTo(float a_alpha);

    static constexpr float kDefaultTime = 0.5f;

    float m_timeToShowHide = kDefaultTime;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    bool m_covering = false;  ///< The latest request was to show.
};

}  // namespace Tavrik
