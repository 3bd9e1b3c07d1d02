#include "toolkit/Scripts/UI/Panels/Panel.h"

#include "engine/async/Wait.h"

namespace Tavrik {

ENGINE_COMPONENT(Panel);

void Panel::Show() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsShowingAnim = true;
    IsPanelShown = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsClosingAnim = true;
    OnCloseStart();
}

Engine::Task<> Panel::EnterAfterFirstFrame(std::function<void()> a_entrance) {
    // The frame that builds a window may take long, and the time of the next one with it: the entrance's first step
    // comes with the frame after that.
    co_await Engine::NextFrame();
    co_await Engine::BeforeDrawing();
    a_entrance();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) {
    PanelCloseStartCallback = std::move(a_closeStart);
    PanelCloseFinishCallback = std::move(a_closeFinish);
}

void Panel::OnCloseStart() {
    if (PanelCloseStartCallback) PanelCloseStartCallback(*this);
}

void Panel::OnCloseFinish() {
    IsClosingAnim = false;
    IsPanelShown = false;
    if (PanelCloseFinishCallback) PanelCloseFinishCallback(*this, IsDeleteOnClose());
}

}  // namespace Tavrik
