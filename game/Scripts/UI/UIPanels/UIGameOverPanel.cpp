/*
 * Offers to continue a lost level, then warns before leaving it. Show with a reason fills in the
 * texts, the picture and the price. Paying or watching an advert leads to Grant, which gives the
 * help that fits the reason. Close is overridden to walk through the leave step, so code here that
 * really wants the window gone calls OfferPanel::Close.
 */
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UILoseThesePart.h"
#include "game/Scripts/UI/UIElements/UIResourceView.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr int kShufflesForDeadEnd = 800;
/// As long as a window's entrance, during which it takes no tap either.
constexpr float kLeaveStepEntrance = 0.5f;

}  // namespace

ENGINE_COMPONENT(UIGameOverPanel);

void UIGameOverPanel::Show(EGameOverReason a_reason) {
    m_reason = a_reason;
    // The keys end in the name of the enum value, so each reason needs a title and a description
    // under its name, and renaming a value changes both keys.
    m_title->SetText(Locale::GetText(fmt::format("SID_GameOverTitle_{}", EnumName(m_reason))));
    m_description->SetText(Locale::GetText(fmt::format("SID_GameOverDescription_{}", EnumName(m_reason))));
    m_image->SetSprite(m_variations[m_reason == EGameOverReason::DEADEND ? 0 : 1]);
    // The same stored item is shown on the button and charged by it.
    m_cost = QuelborConfigs::GetBuyBoostPrice(/*a_isStartBoost=*/false);
    QuelborStatics::ItemToString(*m_playOnPrice, m_cost);
    m_resView->BeginPlay();
    Show();
}

// m_leaveStep decides what a close means: at 0 the offer gives way to the warning, and after that
// the level is left.
void UIGameOverPanel::Close() {
    if (m_leaveStep == 0) {
        ShowLeaveStep();
    } else {
        Leave();
    }
}

void UIGameOverPanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Required("m_playOnPrice", m_playOnPrice);
    a_fields.Required("m_playOnButton", m_playOnButton);
    a_fields.Required("m_adButton", m_adButton);
    a_fields.Required("m_resView", m_resView);
    a_fields.Required("parts", parts);
    a_fields.Required("m_title", m_title);
    a_fields.Required("m_description", m_description);
    a_fields.Required("m_image", m_image);
    a_fields.Required("m_variations", m_variations);
}

void UIGameOverPanel::OnCreate() {
    m_playOnButton->e_onClick.Subscribe(*this, &UIGameOverPanel::OnPlayOnButton);
    m_adButton->e_onClick.Subscribe(*this, &UIGameOverPanel::OnAdButton);
}

void UIGameOverPanel::OnPlayOnButton() {
    if (TheGameMode::I().GetUser().Pay(m_cost)) {
        Grant();
    } else {
        // The panel is not settled here, so the offer still stands when the player comes back from
        // the shop.
        TheGameMode::I().GetUI().ShowShopPanel();
    }
}

void UIGameOverPanel::OnAdButton() {
    ShowRewarded(Constants::Placements::ADD_MORE_TIME, [this](bool a_success) {
        // After a failed advert there is nothing to undo, because ShowRewarded has already let the
        // buttons answer again.
        if (a_success) Grant();
    });
}

void UIGameOverPanel::Grant() {
    MergeGameMode& mode = *MergeGameMode::Instance();
    // More time would not help a board without moves, so a dead end gets shuffles and has to end
    // the pause itself.
    if (m_reason == EGameOverReason::DEADEND) {
        mode.GetUser().AddItem(Item{Constants::Inventory::TYPE_BOOST, Constants::Boosts::SHUFFLE, kShufflesForDeadEnd});
        mode.PauseGame(false);
    } else {
        mode.AddMoreTime();
    }
    // The panel's own Close would show the leave step instead of closing.
    OfferPanel::Close();
}

void UIGameOverPanel::ShowLeaveStep() {
    // The second tap of a double tap on the close would leave before the player has seen what that costs.
    InnerCGroup->SetBlocksTouches(false);
    // Runs unscaled, so that a slowed or stopped game time does not keep the touches blocked.
    Tween::DelayedCall(*this, kLeaveStepEntrance, [this] {
        // The panel may have started to close within the half second, and must not take touches
        // again then.
        if (!IsClosing()) InnerCGroup->SetBlocksTouches(true);
    }).Unscaled();
    parts[0]->SetActive(false);
    parts[1]->SetActive(true);
    if (auto* losses = parts[1]->Get<UILoseThesePart>()) losses->BeginPlay();
    m_leaveStep = 1;
}

void UIGameOverPanel::Leave() {
    TheGameMode::I().OnLeaveGame();
    SettleAfterInter([this] {
        // Calls the base directly, since the override would see the leave step and enter Leave
        // once more.
        OfferPanel::Close();
        QuelborStatics::LoadScene(QuelborStatics::LobbyScene());
    });
}

}  // namespace Quelbor
