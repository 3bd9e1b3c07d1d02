/*
 * CreatePanel builds a window from the template named after its type, under m_panelsOnTop;
 * ShowPanel and OpenPanelOverLevel both go through it. The template loads across a co_await, so
 * callers get the panel later and must cope with null. A window over a level also holds that level
 * from the request until its close callback lets go.
 */
#include "game/Scripts/UI/UI.h"

#include "engine/assets/Assets.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/UI/LobbyUI/UILobby.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/UI/UIPopUps.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kToastSeconds = 1.2f;

}  // namespace

ENGINE_COMPONENT(UI);

void UI::CloseAllPanels() {
    // Collected first, since closing a panel may change the list of children being walked. Each
    // Ref is tested just before its Close: a child without a Panel gives null, and an earlier
    // Close may have taken a later panel with it.
    std::vector<Ref<Panel>> panels;
    for (const auto& child : m_panelsOnTop->Children()) panels.emplace_back(child->Get<Panel>());
    for (const Ref<Panel>& panel : panels) {
        if (panel) panel->Close();
    }
}

Task<> UI::ShowRewardPanel(std::vector<Item> a_items) {
    if (auto* panel = co_await ShowPanel<UIRewardPanel>(false)) panel->BeginPlay(std::move(a_items));
}

Task<> UI::ShowRewardPanel(Item a_item) {
    return ShowRewardPanel(std::vector{std::move(a_item)});
}

void UI::OpenRewardPanel(std::vector<Item> a_items) {
    StartTask(ShowRewardPanel(std::move(a_items)));
}

void UI::ShowPopupMessage(const std::string& a_text, const std::string& a_extra) {
    // a_text is looked up as a locale key here only when there is an extra part; alone it is
    // passed on as it came.
    infoPanels->ShowInfoPanel(a_extra.empty() ? a_text : Locale::GetText(a_text) + " " + a_extra, kToastSeconds);
}

void UI::ShowShopPanel() {
    if (auto* lobby = dynamic_cast<UILobby*>(m_sceneUI.Get())) {
        lobby->ShowPanel(UIMenu::EMenuPanelTypes::SHOP);
    } else {
        OpenPanelOverLevel<UIShopPanel>();
    }
}

void UI::Describe(Fields& a_fields) {
    a_fields.Required("m_sceneUI", m_sceneUI);
    a_fields.Required("m_panelsOnTop", m_panelsOnTop);
    a_fields.Required("infoPanels", infoPanels);
}

Task<Panel*> UI::CreatePanel(std::string_view a_type, bool a_show) {
    const std::string address = fmt::format("UIPanels/{}.prefab", a_type);
    SceneObject* window = co_await Assets::InstantiateAsync(address, m_panelsOnTop.Get());
    if (!window) co_return nullptr;

    auto* panel = window->Get<Panel>();
    if (!panel) {
        Log::Error("{} has no window component", address);
        // Without a Panel nothing could close the window, so it goes at once and the caller gets
        // null.
        window->Destroy();
    } else if (a_show) {
        panel->Show();
    }
    co_return panel;
}

Task<> UI::ShowPanelOverLevel(std::string a_type) {
    const Ref<MergeGameMode> level = MergeGameMode::Instance();
    // Held before the load, so that the level does not run on while the window is on its way.
    if (level) level->HoldForWindow(true);
    Panel* window = co_await CreatePanel(a_type, true);
    if (!level) co_return;
    if (!window) {
        level->HoldForWindow(false);
        co_return;
    }
    window->InitCloseCallbacksInUIManager(
        [level, holds = true](IPanel&) mutable {
            // The exchange lets go of the level on the first call only, so a repeated callback
            // cannot release it twice.
            if (std::exchange(holds, false) && level) level->HoldForWindow(false);
        },
        {});
}

}  // namespace Quelbor
