#include "toolkit/Scripts/UI/UILoaderBetween.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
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
}

void UILoaderBetween::Run(Task<> (UILoaderBetween::*a_routine)(Callback), Callback a_callback) {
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
    m_covering = true;
    if (m_canvasGroup) m_canvasGroup->SetBlocksTouches(true);
    co_await FadeTo(1);
    if (a_finishCallback) a_finishCallback();
}

Task<> UILoaderBetween::HideRoutine(Callback a_finishCallback) {
    m_covering = false;
    co_await FadeTo(0);
    if (!m_covering) Object().SetActive(false);
    if (a_finishCallback) a_finishCallback();
}

Task<> UILoaderBetween::ShowHideRoutine(Callback a_actionBetween) {
    co_await ShowRoutine(std::move(a_actionBetween));
    co_await HideRoutine({});
}

Task<> UILoaderBetween::FadeTo(float a_alpha) {
    if (m_canvasGroup) Tween::Fade(*m_canvasGroup, a_alpha, m_timeToShowHide);
    co_await WaitUnscaled(m_timeToShowHide);
}

}  // namespace Tavrik
