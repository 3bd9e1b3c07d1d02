#pragma once

#include "engine/ui/Button.h"
#include "game/Scripts/UI/SceneUI.h"
#include "game/Scripts/UIMenu/UIMenu.h"

namespace Quelbor {

class UIHeader;
class UIInfLivesTimer;
class UIProgressSlider;

/// The lobby's screen: the header over the tabs of the bottom menu.
class UILobby final : public SceneUI {
public:
    void BeginPlay() override;
    void EndPlay();

    void ShowPanel(UIMenu::EMenuPanelTypes a_type) { m_menu->ShowPanel(a_type); }
    /// Also dresses the countryball of the home tab.
    void ChangeProfilePicture(const std::string& a_id) override;
    /// Starts the flight and ends at once.
    Engine::Task<> AnimateLevelProgressReward(std::optional<Tavrik::Item> a_item,
                                              Engine::Ref<Engine::SceneObject> a_startTransform) override;
    Engine::SceneObject* GetUIResVFXDestination(const Tavrik::Item& a_item) override;

    /// The menu switches its own panels, and no tab has news to tell of.
    void SwitchPanel() {}
    void OpenPanel() {}
    void TryToggleButtonNotifications() {}

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override { EndPlay(); }
    void OnSettingsClick();
    /// The counters follow the inventory by themselves.
    void OnItemChange(const Tavrik::Item& /*a_current*/, int /*a_delta*/, bool /*a_newItem*/) {}

    Engine::Ref<UIHeader> m_header;
    Engine::Ref<UIProgressSlider> m_levelProgressSlider;
    Engine::Ref<UIMenu> m_menu;
    Engine::Ref<Engine::Button> m_settingsButton;
    Engine::Ref<UIInfLivesTimer> m_livesTimer;
};

}  // namespace Quelbor
