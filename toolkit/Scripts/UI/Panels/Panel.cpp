#include "toolkit/Scripts/UI/Panels/Panel.h"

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
