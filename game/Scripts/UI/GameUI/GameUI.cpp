/*
 * Runs the display of a level and links it to the mode's timer, boosts and panels. OnCreate
 * connects the pause button. BeginPlay, which needs a live MergeGameMode with its generator and
 * boosts controller, fills in the caption and timer and starts the boost views. From then on the
 * controller's event drives the freeze effect and the mode's frozen state, until OnDisable ends
 * that subscription. Stars fly in a task of their own, so ShowUIResVFX does not wait for them to
 * land.
 */
#include "game/Scripts/UI/GameUI/GameUI.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/GameUI/UIBoostView.h"
#include "game/Scripts/UI/GameUI/UIGameHint.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIPausePanel.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXBunchAsync.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr auto kStarsLayer = "Overlay";

}  // namespace

ENGINE_COMPONENT(GameUI);

void GameUI::BeginPlay() {
    SceneUI::BeginPlay();
    const MergeGameMode& mode = *MergeGameMode::Instance();
    m_levelText->SetText(QuelborStatics::LevelCaption(mode.Level()));
    // Set both ways, so parts left active in the scene are hidden on a level that is not hard.
    for (const Ref<SceneObject>& part : m_hardParts) part->SetActive(TheGameMode::IsHard());
    if (Object().IsActive()) m_gameTimer->ShowTimeAtStart(mode.levelGenerator->GetTimeForLevel(), false);
    for (const Ref<UIBoostView>& view : m_boostsViews) view->BeginPlay();
    mode.boostsController->e_onBoostAddedRemoved.Subscribe(*this, &GameUI::OnBoostAddedRemoved);
    m_profilePicButton->e_onClick.Subscribe(*this,
                                            [] { TheGameMode::I().GetUI().OpenPanelOverLevel<UIProfilePanel>(); });
}

void GameUI::ShowUIResVFX(const Item& a_item, Vec3 a_spawnPos) {
    StartTask(FlyStars(a_item, a_spawnPos));
}

void GameUI::HideUI() {
    for (const Ref<SceneObject>& part : m_uiParts) part->SetActive(false);
    // The hand is created under this object, so the object itself has to stay active while its
    // parts are hidden.
    StartTask(Assets::InstantiateAsync(Constants::Path::POINTER_HAND, &Object()));
}

void GameUI::StartGameTimer() {
    m_gameTimer->Pause(false);
}

void GameUI::AddMoreTime(double a_seconds, bool a_continueTimer) {
    m_gameTimer->AddMoreTime(a_seconds, a_continueTimer);
}

void GameUI::AddMoreTime_Visualizing(double a_seconds, float a_duration) {
    StartRoutine(m_gameTimer->AddingCoroutine(a_seconds, a_duration));
}

void GameUI::ShowHint(bool a_toShow) {
    // The fallback to the first view below needs at least one.
    if (m_boostsViews.empty()) return;
    // Each view's animation stops first, since the choice may differ from the one made last time.
    for (const Ref<UIBoostView>& view : m_boostsViews) view->AnimateHint(false);
    // With stocks of 0, 0 and 2 and nothing locked, the third view is chosen. When none can be
    // used the first is passed on, and its hint still shows if that view has boost data.
    const auto usable = std::ranges::find_if(m_boostsViews, &UIBoostView::CanUse);
    m_hint->Show(usable == m_boostsViews.end() ? *m_boostsViews.front() : **usable, a_toShow);
}

Vec3 GameUI::GetBoostTransform(std::string_view a_valueId) const {
    const auto view = std::ranges::find(m_boostsViews, a_valueId, &UIBoostView::ID);
    return view == m_boostsViews.end() ? Vec3{0} : (*view)->Object().Position();
}

void GameUI::Describe(Fields& a_fields) {
    SceneUI::Describe(a_fields);
    a_fields.Required("m_uiParts", m_uiParts);
    a_fields.Optional("m_hardParts", m_hardParts);
    a_fields.Required("m_levelText", m_levelText);
    a_fields.Required("m_gameTimer", m_gameTimer);
    a_fields.Required("m_uiComboTimerStar", m_uiComboTimerStar);
    a_fields.Required("m_boostsViews", m_boostsViews);
    a_fields.Required("m_freezeEffect", m_freezeEffect);
    a_fields.Required("m_pauseButton", m_pauseButton);
    a_fields.Required("m_hint", m_hint);
    a_fields.Required("m_profilePicButton", m_profilePicButton);
}

void GameUI::OnCreate() {
    m_pauseButton->e_onClick.Subscribe(*this, &GameUI::OnPauseClick);
}

void GameUI::OnDisable() {
    // The mode or its controller may already be gone when this is disabled.
    const MergeGameMode* mode = MergeGameMode::Instance();
    if (mode && mode->boostsController) mode->boostsController->e_onBoostAddedRemoved.Unsubscribe(*this);
}

void GameUI::OnPauseClick() {
    MergeGameMode& mode = *MergeGameMode::Instance();
    // Leaving from the pause panel would cost a life and the streak for a level that is won.
    if (mode.IsWinState()) return;
    mode.PauseGame(true);
    mode.GetUI().OpenPanel<UIPausePanel>();
}

void GameUI::OnBoostAddedRemoved(const Item& a_boost, bool /*a_isAdded*/) {
    if (a_boost.id != Constants::Boosts::FREEZE) return;
    // One freeze may end while another runs on.
    MergeGameMode& mode = *MergeGameMode::Instance();
    // Asked once, so that the effect and the mode get the same answer.
    const bool frozen = mode.boostsController->GetActiveBoosts(Constants::Boosts::FREEZE) != nullptr;
    m_freezeEffect->SetActive(frozen);
    mode.SetFrozen(frozen);
}

// The item and the position are taken by value, because the caller's references may be gone once
// the task has waited.
Task<> GameUI::FlyStars(Item a_item, Vec3 a_spawnPos) {
    const Vec3 start = Object().ToWorld(a_spawnPos);
    UIResVFXBunchAsync* bunch = co_await CreateBunch(Constants::VFX::RES_VFX_STAR, &Object(), start);
    if (!bunch) co_return;
    // The layer is set before the flight begins; a bunch without a canvas flies as it is.
    if (auto* canvas = bunch->Object().Get<Canvas>()) canvas->SetSortingLayer(kStarsLayer);
    co_await bunch->Init(a_item, QuelborStatics::GetResPath(a_item.id), m_uiComboTimerStar, start);
}

}  // namespace Quelbor
