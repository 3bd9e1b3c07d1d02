/*
 * Finds the scene's overlay for each static call, switches it on and runs the matching routine on
 * it as a task. The routines share one fade and one request counter, so requests may overlap: the
 * newest steers the picture, while the older ones still run to their callbacks.
 */
#include "toolkit/Scripts/UI/UILoaderBetween.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UILoaderBetween);

void UILoaderBetween::Show(Callback a_finishCallback) {
    Run(&UILoaderBetween::ShowRoutine, std::move(a_finishCallback));
}

void UILoaderBetween::Hide(Callback a_finishCallback) {
    Run(&UILoaderBetween::HideRoutine, std::move(a_finishCallback));
}

void UILoaderBetween::ShowHide(Callback a_actionBetween) {
    Run(&UILoaderBetween::ShowHideRoutine, std::move(a_actionBetween));
}

void UILoaderBetween::Describe(Fields& a_fields) {
    a_fields.Optional("m_timeToShowHide", m_timeToShowHide);
    a_fields.Optional("m_canvasGroup", m_canvasGroup);
    a_fields.Optional("m_foreground", m_foreground);
}

void UILoaderBetween::Run(Task<> (UILoaderBetween::*a_routine)(Callback), Callback a_callback) {
    // A finished hide leaves the overlay inactive, so the search has to include inactive objects.
    auto* overlay = Scenes::Find<UILoaderBetween>(EInclude::Inactive);
    if (!overlay) {
        Log::Error("Unable to find UILoaderBetween object on the scene!");
        if (a_callback) a_callback();
        return;
    }
    overlay->Object().SetActive(true);
    // As a task it still calls back when an overlapping hide has switched the overlay off.
    overlay->StartTask(std::invoke(a_routine, overlay, std::move(a_callback)));
}

void UILoaderBetween::OnCreate() {
    if (m_timeToShowHide <= 0) m_timeToShowHide = kDefaultTime;
    if (!m_canvasGroup) m_canvasGroup = Object().Get<CanvasGroup>();
    Object().SetAsLastSibling();
}

Task<> UILoaderBetween::ShowRoutine(Callback a_finishCallback) {
    ++m_requests;
    if (m_canvasGroup) m_canvasGroup->SetBlocksTouches(true);
    co_await FadeTo(1);
    if (a_finishCallback) a_finishCallback();
}

Task<> UILoaderBetween::HideRoutine(Callback a_finishCallback) {
    const unsigned request = ++m_requests;
    co_await FadeTo(0);
    // If this hide is request 1 and a show comes in during its fade as request 2, the numbers
    // differ and the overlay stays on.
    if (request == m_requests) Object().SetActive(false);
    if (a_finishCallback) a_finishCallback();
}

Task<> UILoaderBetween::ShowHideRoutine(Callback a_actionBetween) {
    // The action runs under full cover, and the uncovering begins once it returns.
    co_await ShowRoutine(std::move(a_actionBetween));
    co_await HideRoutine({});
}

// The latest request takes over the fade from wherever the one before left it. With a foreground, an even pace gives
// the backdrop and the foreground half of the time each.
Task<> UILoaderBetween::FadeTo(float a_cover) {
    m_fade.Kill();
    if (m_canvasGroup) {
        m_fade = Tween::Property(*this, &UILoaderBetween::Cover, &UILoaderBetween::SetCover, a_cover, m_timeToShowHide)
                     .Ease(m_foreground ? EEase::Linear : EEase::OutQuad);
    }
    // The wait does not hang on the tween, so a request whose fade was killed, or that has no
    // canvas group, still goes on.
    co_await WaitUnscaled(m_timeToShowHide);
}

float UILoaderBetween::Cover() const {
    const float backdrop = m_canvasGroup->Alpha();
    if (!m_foreground) return backdrop;
    // The inverse of `SetCover`, so that a new fade starts without a jump. A backdrop at 0.5 gives
    // 0.25, and a whole one with the foreground at 0.4 gives 0.7.
    return backdrop < 1 ? backdrop / 2 : (1 + m_foreground->Alpha()) / 2;
}

void UILoaderBetween::SetCover(float a_cover) {
    if (!m_foreground) {
        m_canvasGroup->SetAlpha(a_cover);
        return;
    }
    // A cover of 0.25 sets the backdrop to 0.5 and the foreground to 0, and 0.7 sets them to 1 and
    // 0.4.
    m_canvasGroup->SetAlpha(std::min(2 * a_cover, 1.0f));
    m_foreground->SetAlpha(std::max(2 * a_cover - 1, 0.0f));
}

}  // namespace Tavrik
