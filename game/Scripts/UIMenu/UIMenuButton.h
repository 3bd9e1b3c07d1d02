#pragma once

#include <array>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "game/Scripts/UIMenu/UIMenu.h"

namespace Quelbor {

/// The button of one tab. Selected, it is wider, lifts its icon and shows its caption.
class UIMenuButton final : public Engine::Component {
public:
    void BeginPlay(std::function<void(UIMenuButton&)> a_callback);
    void EndPlay();

    /// A locked button keeps its look.
    void ToggleButton(bool a_on);
    void LockButton(bool a_lock);
    bool IsLocked() const { return m_locked; }
    /// No tab has news to tell of.
    void ToggleNotificationSign(bool /*a_on*/) {}
    /// Lifts and shakes the padlock of a locked button.
    void LockAnimOnClickEvent();

    void Describe(Engine::Fields& a_fields) override;

    UIMenu::EMenuPanelTypes panelType = UIMenu::EMenuPanelTypes::SHOP;

private:
    Engine::Ref<Engine::Button> m_button;
    Engine::Vec2 m_shown{100, 100};  ///< Where the icon stands while the tab is selected.
    Engine::Vec2 m_hidden{130, 130};
    Engine::Ref<Engine::SceneObject> m_buttonText;
    Engine::Ref<Engine::SceneObject> m_buttonIcon;
    Engine::Ref<Engine::SceneObject> m_lockIcon;
    Engine::Ref<Engine::LayoutElement> m_layoutElement;
    std::array<Engine::Ref<Engine::SceneObject>, 2> m_buttonFrames;  ///< Unselected and selected.
    bool m_enabled = false;                                          ///< Selected.
    bool m_locked = false;
};

}  // namespace Quelbor
