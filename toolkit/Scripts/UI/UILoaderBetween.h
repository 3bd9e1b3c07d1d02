#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Tavrik {

/// The overlay that covers a change of scene. Its touchable picture takes every touch for as long as it is active.
/// Without an overlay in the scene each operation logs an error and calls back at once.
///
/// A canvas group fades each picture that it holds on its own, so a logo over a half-faded backdrop would cover the
/// screen as if it were solid. What stands on the backdrop (`m_foreground`) therefore fades only while the backdrop
/// is whole: it comes last when the overlay covers, and goes first when it uncovers.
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
    Engine::Task<> FadeTo(float a_cover);

    /// How far it covers, from 0 (not at all) to 1: the backdrop's alpha makes up the first half, the foreground's
    /// the second.
    float Cover() const;
    void SetCover(float a_cover);

    static constexpr float kDefaultTime = 0.5f;

    float m_timeToShowHide = kDefaultTime;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_foreground;
    Engine::Tween m_fade;
    unsigned m_requests = 0;  ///< Only the latest request switches the overlay off.
};

}  // namespace Tavrik
