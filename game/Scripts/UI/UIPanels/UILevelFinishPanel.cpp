/*
 * Lets the player claim a level's XP, plain or multiplied by a rewarded advert. A marker swings
 * over fields with factors, and each update stores the stars promised by the field it points to.
 * Pressing the advert button stops the marker, and a watched advert adds the extra stars. Both
 * claims then take the same way out: an interstitial if one is due, the chest, and the next level
 * or the start panel.
 */
#include "game/Scripts/UI/UIPanels/UILevelFinishPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/LobbyUI/UILeaderboard.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UIChestSlider.h"
#include "game/Scripts/UI/UIElements/UIMultiplierField.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kSwingSeconds = 1;
constexpr float kClaimDelay = 1.5f;
constexpr float kClaimGrowSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(UILevelFinishPanel);

void UILevelFinishPanel::Show() {
    m_reward = MergeGameMode::Instance()->XPItem();
    // Has to be set before SwingMarker, whose first call to ShowMultiplier already multiplies by
    // it.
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
    // Listens to the press and not the click, so that the marker does not run on to another field
    // while the finger is down.
    m_claimAdButton->e_onPress.Subscribe(*this, &UILevelFinishPanel::StopMarker);
    m_claimAdButton->e_onClick.Subscribe(*this, &UILevelFinishPanel::OnClaimAdClick);
}

void UILevelFinishPanel::SwingMarker() {
    std::vector<UIMultiplierField*> fields;
    // Searched from the marker's parent, since the fields lie beside the marker and not under it.
    m_multiplier->Parent()->CollectInChildren(fields);
    m_fields.assign(fields.begin(), fields.end());
    int lowest = std::numeric_limits<int>::max();
    for (const UIMultiplierField* field : fields) lowest = std::min(lowest, field->Factor());
    // Gives the texts a value before the first update: factors 2, 3 and 5 start at x2. Without
    // fields it is 0, because the initial maximum would overflow when multiplied.
    ShowMultiplier(m_fields.empty() ? 0 : lowest);
    // The template starts the marker at one end of its swing.
    const float swingEnd = -m_multiplier->LocalPosition().x;
    // A marker that starts at -300 swings to 300 and back for ever, centred on 0.
    Tween::MoveLocalX(*m_multiplier, swingEnd, kSwingSeconds)
        .Ease(EEase::InOutQuart)
        .Loops(Tween::kForever, ELoop::Yoyo)
        .Owner(*this)
        .OnUpdate([this] { FollowMarker(); });
}

void UILevelFinishPanel::StopMarker() {
    Tween::Kill(*m_multiplier);
}

void UILevelFinishPanel::RevealClaimButton() {
    m_claimButton->Object().SetLocalScale(Vec3{0});
    // However small it is drawn, a button takes touches over a finger's width.
    m_claimButton->SetInteractable(false);
    // The button takes taps from the start of its growth, so the player need not wait for the full
    // size.
    Tween::Scale(*m_claimButton, Vec3{1}, kClaimGrowSeconds).Delay(kClaimDelay).Owner(*this).OnStart([this] {
        m_claimButton->SetInteractable(true);
    });
}

void UILevelFinishPanel::FollowMarker() {
    // Beyond every field's reach the marker keeps the factor it showed last.
    const float distance = std::abs(m_multiplier->LocalPosition().x);
    const UIMultiplierField* pointed = nullptr;
    for (const Ref<UIMultiplierField>& field : m_fields) {
        // The fields may overlap around the centre, and the one with the smallest reach wins. With
        // reaches of 50, 120 and 300, a distance of 80 lies within the last two and picks 120. Of
        // two equal reaches, the first one collected stays.
        if (distance <= field->Reach() && (!pointed || field->Reach() < pointed->Reach())) pointed = field.Get();
    }
    if (pointed) ShowMultiplier(pointed->Factor());
}

void UILevelFinishPanel::ShowMultiplier(int a_multiplier) {
    // Remembers exactly what the label shows, so that the advert pays what was promised: x3 on 10
    // stars gives 30.
    m_promisedStars = a_multiplier * m_starsReward;
    claimMultiplierText->SetText(fmt::format("x{}", a_multiplier));
    rewardMultiplierText->SetText(std::to_string(m_promisedStars));
}

void UILevelFinishPanel::OnClaimClick() {
    SettleAfterInter([this] { OnFinishInter(); });
}

void UILevelFinishPanel::OnClaimAdClick() {
    StopMarker();
    ShowRewarded(Constants::Placements::CLAIM_XP_X, std::bind_front(&UILevelFinishPanel::OnFinishAds, this));
}

void UILevelFinishPanel::OnFinishAds(bool a_success) {
    // Nothing restarts the marker after a failed advert, so another try offers the same factor.
    if (!a_success) return;
    Item bonus = m_reward;
    // Only the part above the base reward is added: 30 promised on 10 gives 20. The plain claim
    // adds no item here at all.
    bonus.amount = m_promisedStars - m_starsReward;
    TheGameMode::I().GetUser().AddItem(bonus);
    // From here on it is an ordinary claim, with its turn for an interstitial.
    OnClaimClick();
}

void UILevelFinishPanel::OnFinishInter() {
    Close();
    m_chestSlider->OpenChestIfDue();
    // With five tutorial items, levels 0 to 3 go straight on to the level scene, and from 4 on the
    // start panel opens. The signed size matters for an empty list, which gives -1 instead of
    // wrapping round to a huge number.
    if (TheGameMode::I().Level() < std::ssize(QuelborConfigs::GetTutorialItems()) - 1) {
        QuelborStatics::LoadScene(QuelborStatics::LevelScene());
    } else {
        // Right above this panel, so that the rewards of the chest stay on top. The scene's UI outlives the close.
        TheGameMode::I().GetUI().OpenPanelAbove<UIStartGamePanel>(Object());
    }
}

}  // namespace Quelbor
