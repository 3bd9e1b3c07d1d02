#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/Scripts/UI/SceneUI.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Tavrik {
class UIPopUps;
}

namespace Quelbor {

/// A scene's panel manager: opens windows by their type, shows toasts, and holds the scene's screen.
class UI final : public Engine::Component {
public:
    /// A new window from the template "UIPanels/<T>", on a later frame. None, after an error, when that fails.
    template <class T>
    Engine::Task<T*> ShowPanel(bool a_callShowByDefault) {
        co_return dynamic_cast<T*>(co_await CreatePanel(Engine::TypeName<T>(), a_callShowByDefault));
    }

    /// Shows a new window without waiting for it. It opens even when the caller has gone by then.
    template <class T>
    void OpenPanel() {
        StartTask(ShowPanel<T>(true));
    }

    /// The same, right above a window that may be closing by then, so that what opens over that one stays on top.
    template <class T>
    void OpenPanelAbove(Engine::SceneObject& a_below) {
        StartTask(ShowPanelAbove<T>(a_below));
    }

    /// As `OpenPanel`, and a level under the window holds still as for its pause button, from now until the window
    /// begins to close.
    template <class T>
    void OpenPanelOverLevel() {
        StartTask(ShowPanelOverLevel(std::string{Engine::TypeName<T>()}));
    }

    /// Closes the first active one.
    template <class T>
    void ClosePanel() {
        if (T* panel = m_panelsOnTop->GetInChildren<T>()) {
            panel->Close();
        } else {
            Engine::Log::Warning("Can not close panel type of {}", Engine::FullTypeName<T>());
        }
    }

    void CloseAllPanels();

    /// Only shows the items; the caller grants them. Ends when the window has been given them.
    Engine::Task<> ShowRewardPanel(std::vector<Tavrik::Item> a_items);
    Engine::Task<> ShowRewardPanel(Tavrik::Item a_item);
    /// The same without waiting for it.
    void OpenRewardPanel(std::vector<Tavrik::Item> a_items);

    void ShowPopupMessage(const std::string& a_text, const std::string& a_extra = {});
    void ShowShopPanel();

    SceneUI& GetSceneUI() const { return *m_sceneUI; }
    void BeginPlay() { m_sceneUI->BeginPlay(); }
    void EndPlay() {}

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Task<Tavrik::Panel*> CreatePanel(std::string_view a_type, bool a_show);
    template <class T>
    Engine::Task<> ShowPanelAbove(Engine::Ref<Engine::SceneObject> a_below) {
        T* panel = co_await ShowPanel<T>(true);
        if (panel && a_below) panel->Object().SetSiblingIndex(a_below->SiblingIndex() + 1);
    }
    Engine::Task<> ShowPanelOverLevel(std::string a_type);

    Engine::Ref<SceneUI> m_sceneUI;
    Engine::Ref<Engine::SceneObject> m_panelsOnTop;
    Engine::Ref<Tavrik::UIPopUps> infoPanels;
};

}  // namespace Quelbor
