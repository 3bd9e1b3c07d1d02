/*
 * Picks the lesson for a level that has just started. The level's tutorial item is looked up
 * first, then the boost with the same id, and the item's amount chooses between a gift panel and a
 * start boost taught on the start panel. A level without an item or boost data ends the task
 * quietly. Panels arrive asynchronously, so what a wait returns is tested before it is used.
 */
#include "game/Scripts/Gameplay/Tutorial/TutorialManager.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"
#include "game/Scripts/UI/UIPanels/UITutorNewBoostPanel.h"
#include "game/Scripts/UI/UIPanels/UIUnlockedNewItemPanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

/// The start panel's child that shrinks away when it closes.
constexpr int kStartWindowIndex = 1;

Task<> PresentGift(Item a_gift, Item a_boost) {
    auto* panel = co_await TheGameMode::I().GetUI().ShowPanel<UIUnlockedNewItemPanel>(false);
    if (panel) panel->Show(a_gift, a_boost);
}

Task<> IntroduceStartBoost(Item a_boost) {
    const Ref<UIStartGamePanel> startPanel = co_await TheGameMode::I().GetUI().ShowPanel<UIStartGamePanel>(false);
    if (!startPanel) co_return;
    // The lesson arrives a frame later. Until it lies over the start panel, that panel would show its own offers.
    startPanel->Object().SetActive(false);
    startPanel->SetLevel();
    startPanel->ShowUnderLesson(MergeGameMode::Instance()->StartBoosts());

    auto* lesson = co_await TheGameMode::I().GetUI().ShowPanel<UITutorNewBoostPanel>(false);
    // The start panel can go away during this second wait, so its reference is tested again.
    if (!startPanel) co_return;
    if (lesson) lesson->Object().SetParent(&startPanel->Object().Child(kStartWindowIndex), EKeep::LocalPose);
    // Also reached without a lesson, so that the hidden start panel comes back either way.
    startPanel->Object().SetActive(true);
    if (!lesson) co_return;
    int x = 0;
    UIMiniBoostButton* toggle = startPanel->GetMiniBoostButton(a_boost, x);
    lesson->Show(a_boost, toggle, x);
}

}  // namespace

ENGINE_COMPONENT(TutorialManager);

Task<> TutorialManager::OnLevelStarted(int a_lvl) {
    // Comes before the lookups, so level 0 hides the UI even when it has no lesson.
    if (a_lvl == 0) MergeGameMode::Instance()->GetGameUI().HideUI();

    const Item* item = QuelborConfigs::GetTutorialItems(a_lvl);
    if (!item || item->type.empty()) co_return;
    const std::optional<Item> boost = QuelborConfigs::GetBoostData(item->id);
    if (!boost) co_return;

    // An amount of 1 presents the boost as a gift; an amount of 0 teaches it on the start panel.
    if (item->amount > 0) {
        co_await PresentGift(*item, *boost);
    } else {
        co_await IntroduceStartBoost(*boost);
    }
}

}  // namespace Quelbor
