/*
 * Runs a row of tabs: a click, or ShowPanel acting as one, swaps the selected button and slides
 * the matching panel in while the others slide out. BeginPlay must come first, since it collects
 * the panels and buttons that the other methods search. ShowPanel finds a button by its position
 * but a panel is found by its type, so the buttons must stand under their holder in the order of
 * EMenuPanelTypes.
 */
#include "game/Scripts/UIMenu/UIMenu.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UIMenu/UIMenuButton.h"
#include "game/Scripts/UIMenu/UIMenuPanel.h"

namespace Quelbor {

using namespace Engine;

namespace {

// Counted from 0 in button order: with five buttons, 3 and 4 are locked, which are TEAM and
// CHALLENGE.
constexpr int kFirstLockedTab = 3;

template <class T>
std::vector<Ref<T>> OnChildrenOf(const SceneObject& a_holder) {
    std::vector<Ref<T>> found;
    for (const auto& child : a_holder.Children()) {
        if (T* component = child->Get<T>()) found.emplace_back(component);
    }
    return found;
}

template <class T>
T* FindByType(const std::vector<Ref<T>>& a_list, UIMenu::EMenuPanelTypes a_type, std::string_view a_kind) {
    for (const Ref<T>& entry : a_list) {
        if (entry->panelType == a_type) return entry.Get();
    }
    Log::Error("{} with type {} is null!", a_kind, EnumName(a_type));
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(UIMenu);

void UIMenu::BeginPlay(EMenuPanelTypes a_defaultPanel) {
    m_menuPanels = OnChildrenOf<UIMenuPanel>(*m_panelsHolder);
    m_menuButtons = OnChildrenOf<UIMenuButton>(*m_buttonsHolder);
    for (const Ref<UIMenuPanel>& panel : m_menuPanels) panel->BeginPlay();
    for (int i = 0; i < std::ssize(m_menuButtons); ++i) {
        // The callback holds a Ref and tests it, so a click after the menu is gone does nothing.
        m_menuButtons[i]->BeginPlay([menu = Ref<UIMenu>{this}](UIMenuButton& a_button) {
            if (menu) menu->OnMenuButtonClick(a_button);
        });
        if (i >= kFirstLockedTab) m_menuButtons[i]->LockButton(true);
    }
    // Comes last, because it needs the filled button list and the locks.
    ShowPanel(a_defaultPanel);
}

void UIMenu::EndPlay() {
    for (const Ref<UIMenuPanel>& panel : m_menuPanels) panel->EndPlay();
    for (const Ref<UIMenuButton>& button : m_menuButtons) button->EndPlay();
}

void UIMenu::ShowPanel(EMenuPanelTypes a_type) {
    const auto index = static_cast<std::size_t>(a_type);
    if (index < m_menuButtons.size()) OnMenuButtonClick(*m_menuButtons[index]);
}

UIMenuPanel* UIMenu::GetMenuPanelByType(EMenuPanelTypes a_type) const {
    return FindByType(m_menuPanels, a_type, "Panel");
}

UIMenuButton* UIMenu::GetMenuButtonByType(EMenuPanelTypes a_type) const {
    return FindByType(m_menuButtons, a_type, "Button");
}

void UIMenu::Describe(Fields& a_fields) {
    a_fields.Required("m_panelsHolder", m_panelsHolder);
    a_fields.Required("m_buttonsHolder", m_buttonsHolder);
}

void UIMenu::OnMenuButtonClick(UIMenuButton& a_button) {
    if (a_button.IsLocked()) {
        QuelborStatics::ShowUIPopupMessage(Constants::SIDS::OPENS_LATER);
        return;
    }
    if (m_activeMenuButton) m_activeMenuButton->ToggleButton(false);
    ShowMenuPanel(a_button.panelType, true);
    a_button.ToggleButton(true);
    m_activeMenuButton = a_button;
}

void UIMenu::ShowMenuPanel(EMenuPanelTypes a_type, bool a_hideAnother) {
    if (a_type == m_currentType) return;
    UIMenuPanel* panel = GetMenuPanelByType(a_type);
    if (!panel) return;

    const float width = panel->Object().Size().x;
    // With a width of 1000, going from SHOP to HOME gives 1000: the new panel comes from the right
    // and the rest leave to -1000. Going back gives -1000, and the rest leave to 1000.
    const float entryX = a_type < m_currentType ? -width : width;
    for (const Ref<UIMenuPanel>& other : m_menuPanels) {
        if (a_hideAnother && other->panelType != a_type) other->Hide({-entryX, 0});
    }
    // Needed because an earlier slide may have left the panel on the other side.
    panel->Object().SetLocalPosition({entryX, 0, 0});
    panel->Show({0, 0});
    m_currentType = a_type;
}

}  // namespace Quelbor
