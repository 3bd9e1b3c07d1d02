/*
 * Starts the parts of the lobby and routes events between them: a new profile picture goes on to
 * the home tab, a reward effect finds its target among the header's icons, and the settings button
 * opens its panel. The button is bound in OnCreate and the inventory event in BeginPlay; EndPlay,
 * which also runs on destruction, drops the inventory event.
 */
#include "game/Scripts/UI/LobbyUI/UILobby.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/LobbyUI/UIHeader.h"
#include "game/Scripts/UI/LobbyUI/UIInfLivesTimer.h"
#include "game/Scripts/UI/LobbyUI/UIProgressSlider.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UISettingsPanel.h"
#include "game/Scripts/UIMenu/UIMenuPanel_Home.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

ENGINE_COMPONENT(UILobby);

void UILobby::BeginPlay() {
    // The base calls the virtual ChangeProfilePicture, so the override below already runs here,
    // before the menu has begun.
    SceneUI::BeginPlay();
    m_header->BeginPlay();
    m_menu->BeginPlay(UIMenu::EMenuPanelTypes::HOME);
    m_livesTimer->BeginPlay();
    TheGameMode::I().GetUser().e_onItemChange.Subscribe(*this, &UILobby::OnItemChange);
    m_levelProgressSlider->BeginPlay();
}

void UILobby::EndPlay() {
    // Asks for a pointer because this also runs from OnDestroy; without a user there is nothing to
    // unsubscribe from.
    if (User* user = GameInstance::GetUser()) user->e_onItemChange.Unsubscribe(*this);
}

void UILobby::ChangeProfilePicture(const std::string& a_id) {
    SceneUI::ChangeProfilePicture(a_id);
    // The home tab dresses its countryball itself when the menu begins.
    if (!m_menu->HasBegun()) return;
    auto* home = dynamic_cast<UIMenuPanel_Home*>(m_menu->GetMenuPanelByType(UIMenu::EMenuPanelTypes::HOME));
    if (home) home->SetCountryball(a_id);
}

Task<> UILobby::AnimateLevelProgressReward(std::optional<Item> a_item, Ref<SceneObject> a_startTransform) {
    // The call names SceneUI, or it would come back to this override without end.
    StartTask(SceneUI::AnimateLevelProgressReward(std::move(a_item), std::move(a_startTransform)));
    co_return;
}

SceneObject* UILobby::GetUIResVFXDestination(const Item& a_item) {
    if (a_item.id == UID_SOFT) return &m_header->SoftIcon();
    if (a_item.id == UID_LIFE) return &m_header->LivesIcon();
    if (a_item.id == UID_HARD) return &m_header->HardIcon();
    // An item without a counter in the header has no target; SceneUI passes the null on to the
    // effect as it is.
    return nullptr;
}

void UILobby::Describe(Fields& a_fields) {
    SceneUI::Describe(a_fields);
    a_fields.Required("m_header", m_header);
    a_fields.Required("m_levelProgressSlider", m_levelProgressSlider);
    a_fields.Required("m_menu", m_menu);
    a_fields.Required("m_settingsButton", m_settingsButton);
    a_fields.Required("m_livesTimer", m_livesTimer);
}

void UILobby::OnCreate() {
    m_settingsButton->e_onClick.Subscribe(*this, &UILobby::OnSettingsClick);
}

void UILobby::OnSettingsClick() {
    TheGameMode::I().GetUI().OpenPanel<UISettingsPanel>();
}

}  // namespace Quelbor
