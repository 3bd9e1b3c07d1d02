#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Scripts/UI/Panels/IPanel.h"

namespace Tavrik {

/// The base of windows. A subclass animates in the two start hooks, and calls the finish hook when it is done.
class Panel : public Engine::Component, public IPanel {
public:
    /// Both are dropped, not queued, while the window is showing or closing.
    void Show() override;
    void Close() override;

    Engine::SceneObject& GetWindowObject() const override { return Object(); }
    bool IsShowing() const override { return IsShowingAnim; }
    bool IsClosing() const override { return IsClosingAnim; }
    /// From the start of the show to the end of the close.
    bool IsShown() const { return IsPanelShown; }
    bool IsCanCloseByBack() const override { return false; }
    virtual bool IsDeleteOnClose() const { return false; }
    void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) override;

protected:
    virtual void OnShowStart() {}
    virtual void OnShowFinish() { IsShowingAnim = false; }
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    bool IsPanelShown = false;

private:
    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
};

}  // namespace Tavrik
