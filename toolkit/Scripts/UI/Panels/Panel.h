#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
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
    /// Fills a part that is still empty with what the object of that name below the window has, if there is one.
    template <class T>
    static void FindPart(const Engine::SceneObject& a_window, std::string_view a_name, Engine::Ref<T>& o_part) {
        if (o_part) return;
        Engine::SceneObject* object = a_window.Find(a_name);
        if (!object) return;
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            o_part = object;
        } else {
            o_part = object->Get<T>();
        }
    }

    virtual void OnShowStart() {}
    /// Begins the entrance once the window's first frame has been on the screen, however long that frame took to make,
    /// so that the entrance plays whole from the first pose that `OnShowStart` gave it.
    void Enter(std::function<void()> a_entrance) { StartTask(EnterAfterFirstFrame(std::move(a_entrance))); }
    virtual void OnShowFinish() { IsShowingAnim = false; }
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    bool IsPanelShown = false;

private:
    static Engine::Task<> EnterAfterFirstFrame(std::function<void()> a_entrance);

    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
};

}  // namespace Tavrik
