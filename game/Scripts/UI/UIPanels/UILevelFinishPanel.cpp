#include "game/Scripts/UI/UIPanels/UILevelFinishPanel.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/LobbyUI/UILeaderboard.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UIChestSlider.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kSwingEnd = 292;
constexpr float kSwingSeconds = 1;
constexpr int kLowestMultiplier = 2;
constexpr float kClaimDelay = 1.5f;
constexpr float kClaimGrowSeconds = 0.5f;

/// 5 in the middle of the bar, one less for each field further out, and below the lowest at the very ends.
int MultiplierAt(float a_x) {
    constexpr float kBonusReach = 224;
    const float bonus = (1 - std::abs(a_x) / kBonusReach) / 3 * 10;
    return static_cast<int>(bonus) + kLowestMultiplier;
}

}  // namespace

ENGINE_COMPONENT(UILevelFinishPanel);

void UILevelFinishPanel::Show() {
    m_reward = MergeGameMode::Instance()->XPItem();
    m_starsReward = m_reward.amount;
    OfferPanel::Show();
    m_chestSlider->BeginPlay();
    QuelborStatics::ItemToString(*m_xpText, m_reward);
    SwingMarker();
    if (m_leaderboard) m_leaderboard->Animate();
    RevealClaimButton();
}

void UILevelFinishPanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Required("m_claimButton", m_claimButton);
    a_fields.Required("m_claimAdButton", m_claimAdButton);
    a_fields.Required("m_xpText", m_xpText);
    a_fields.Required("m_chestSlider", m_chestSlider);
    a_fields.Required("claimMultiplierText", claimMultiplierText);
    a_fields.Required("rewardMultiplierText", rewardMultiplierText);
    a_fields.Required("m_multiplier", m_multiplier);
    a_fields.Optional("m_leaderboard", m_leaderboard);
}

void UILevelFinishPanel::OnCreate() {
    m_claimButton->e_onClick.Subscribe(*this, &UILevelFinishPanel::OnClaimClick);
    m_claimAdButton->e_onClick.Subscribe(*this, &UILevelFinishPanel::OnClaimAdClick);
}

void UILevelFinishPanel::SwingMarker() {
    ShowMultiplier(kLowestMultiplier);
    Tween::MoveLocalX(*m_multiplier, kSwingEnd, kSwingSeconds)
        .Ease(EEase::InOutQuart)
        .Loops(Tween::kForever, ELoop::Yoyo)
        .OnUpdate([this] { FollowMarker(); });
}

void UILevelFinishPanel::RevealClaimButton() {
    m_claimButton->Object().SetLocalScale(Vec3{0});
    // However small it is drawn, a button takes touches over a finger's width.
    m_claimButton->SetInteractable(false);
    Tween::Scale(*m_claimButton, Vec3{1}, kClaimGrowSeconds).Delay(kClaimDelay).OnStart([this] {
        m_claimButton->SetInteractable(true);
    });
}

void UILevelFinishPanel::FollowMarker() {
    const int multiplier = MultiplierAt(m_multiplier->LocalPosition().x);
    if (multiplier >= kLowestMultiplier) ShowMultiplier(multiplier);
}

void UILevelFinishPanel::ShowMultiplier(int a_multiplier) {
    m_promisedStars = a_multiplier * m_starsReward;
    claimMultiplierText->SetText(fmt::format("x{}", a_multiplier));
    rewardMultiplierText->SetText(std::to_string(m_promisedStars));
}

void UILevelFinishPanel::OnClaimClick() {
    SettleAfterInter([this] { OnFinishInter(); });
}

void UILevelFinishPanel::OnClaimAdClick() {
    Tween::Kill(*m_multiplier);
    ShowRewarded(Constants::Placements::CLAIM_XP_X, std::bind_front(&UILevelFinishPanel::OnFinishAds, this));
}

void UILevelFinishPanel::OnFinishAds(bool a_success) {
    if (!a_success) return;
    Item bonus = m_reward;
    bonus.amount = m_promisedStars - m_starsReward;
    TheGameMode::I().GetUser().AddItem(bonus);
    OnClaimClick();
}

void UILevelFinishPanel::OnFinishInter() {
    Close();
    m_chestSlider->OpenChestIfDue();
    if (TheGameMode::I().Level() < std::ssize(QuelborConfigs::GetTutorialItems()) - 1) {
        QuelborStatics::LoadScene(QuelborStatics::LevelScene());
    } else {
        StartTask(OpenStartPanel());
    }
}

Task<> UILevelFinishPanel::OpenStartPanel() {
    auto* panel = co_await TheGameMode::I().GetUI().ShowPanel<UIStartGamePanel>(true);
    // Right above this panel, so that the rewards of the chest stay on top.
    if (panel) panel->Object().SetSiblingIndex(Object().SiblingIndex() + 1);
}

}  // namespace Quelbor
