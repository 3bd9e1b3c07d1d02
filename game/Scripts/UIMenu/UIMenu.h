#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quelbor {

class UIMenuButton;
class UIMenuPanel;

/// The lobby's bottom menu: a row of tab buttons, and their panels that slide sideways.
class UIMenu final : public Engine::Component {
public:
    /// In the order in which the buttons stand.
    enum class EMenuPanelTypes { SHOP, LEADERBOARD, HOME, TEAM, CHALLENGE };

    void BeginPlay(EMenuPanelTypes a_defaultPanel);
    void EndPlay();
    bool HasBegun() const { return !m_menuPanels.empty(); }

    /// As a click on that tab's button.
    void ShowPanel(EMenuPanelTypes a_type);
    /// These give none, after an error, when the menu has no such tab.
    UIMenuPanel* GetMenuPanelByType(EMenuPanelTypes a_type) const;
    UIMenuButton* GetMenuButtonByType(EMenuPanelTypes a_type) const;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnMenuButtonClick(UIMenuButton& a_button);
    void ShowMenuPanel(EMenuPanelTypes a_type, bool a_hideAnother);

    Engine::Ref<Engine::SceneObject> m_panelsHolder;
    Engine::Ref<Engine::SceneObject> m_buttonsHolder;
    std::vector<Engine::Ref<UIMenuPanel>> m_menuPanels;
    std::vector<Engine::Ref<UIMenuButton>> m_menuButtons;
    EMenuPanelTypes m_currentType = EMenuPanelTypes::SHOP;
    Engine::Ref<UIMenuButton> m_activeMenuButton;
};

}  // namespace Quelbor
