/*
 * Prepares the player for the next level and starts it, with chosen boosts paid from stock or with
 * a set earned by an advert. Show adapts the window to whether it stands over a won level. While
 * the window is open, stock changes reach the boost toggles through a subscription, which is
 * dropped on closing or on leaving for another scene. Both ways of starting write the chosen
 * boosts into the user before StartLevel loads the level scene.
 */
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UIDifficultyPart.h"
#include "game/Scripts/UI/UIElements/UIMiniBoostButton.h"
#include "game/Scripts/UI/UIElements/UIWinSteakPart.h"
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using Constants::Inventory::TYPE_BOOST;

ENGINE_COMPONENT(UIStartGamePanel);

void UIStartGamePanel::Show() {
    OfferPanel::Show();
    SetLevel();

    const MergeGameMode* level = MergeGameMode::Instance();
    // Without a level, as in the lobby, this is false, and the window keeps its close button.
    const bool overWonLevel = level && level->IsWinState();
    if (m_loseLifePart) m_loseLifePart->SetActive(false);
    if (overWonLevel) CloseButton->Object().SetActive(false);
    if (m_lobbyButton) m_lobbyButton->Object().SetActive(overWonLevel);
    // The streak is animated only over a won level.
    ShowWinStreak(overWonLevel);

    TheGameMode::I().GetUser().e_onItemChange.Subscribe(*this, &UIStartGamePanel::User_onItemChange);
    m_difficultyPart->BeginPlay(TheGameMode::IsHard());
}

void UIStartGamePanel::Close() {
    OfferPanel::Close();
    // The base class may drop a close. The subscription then has to stay, or the toggles of a
    // window still open would stop following the stock.
    if (IsClosing()) StopFollowingStock();
}

void UIStartGamePanel::SetLevel() {
    m_levelText->SetText(QuelborStatics::LevelCaption(TheGameMode::I().Level()));
}

void UIStartGamePanel::ShowUnderLesson(const std::vector<std::string>& a_appliedBoosts) {
    CloseButton->Object().SetActive(false);
    // Sets each toggle both ways: one whose boost is not in the list is switched off.
    for (const Ref<UIMiniBoostButton>& toggle : m_boostMiniButton) {
        toggle->SetChosen(std::ranges::find(a_appliedBoosts, toggle->ID()) != a_appliedBoosts.end());
    }
}

// Finds the toggle by item id and returns a pointer that is null when no toggle matches. The x is
// written in either case, rounded to a whole number.
UIMiniBoostButton* UIStartGamePanel::GetMiniBoostButton(const Item& a_item, int& o_x) const {
    // The template stands the toggles in a row at even steps.
    const auto xOf = [this](std::size_t a_index) {
        return static_cast<int>(std::lround(m_boostMiniButton[a_index]->Object().AnchoredPosition().x));
    };
    for (std::size_t index = 0; index < m_boostMiniButton.size(); ++index) {
        if (m_boostMiniButton[index]->ID() != a_item.id) continue;
        o_x = xOf(index);
        return m_boostMiniButton[index].Get();
    }
    // Where one more toggle would stand.
    const std::size_t count = m_boostMiniButton.size();
    // With toggles at -150, 0 and 150 the step is 150, so the free place is -150 + 150 * 3 = 300.
    // Fewer than two toggles give no step to measure, and x is 0.
    o_x = count < 2 ? 0 : xOf(0) + (xOf(1) - xOf(0)) * static_cast<int>(count);
    return nullptr;
}

void UIStartGamePanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Required("m_playButton", m_playButton);
    a_fields.Required("m_adButton", m_adButton);
    a_fields.Required("m_boostMiniButton", m_boostMiniButton);
    a_fields.Required("m_levelText", m_levelText);
    a_fields.Required("m_winSteakPart", m_winSteakPart);
    a_fields.Optional("m_loseLifePart", m_loseLifePart);
    a_fields.Required("m_winStreakClosedPart", m_winStreakClosedPart);
    a_fields.Required("m_difficultyPart", m_difficultyPart);
    a_fields.Optional("m_lobbyButton", m_lobbyButton);
}

void UIStartGamePanel::OnCreate() {
    m_playButton->e_onClick.Subscribe(*this, &UIStartGamePanel::OnPlayClick);
    m_adButton->e_onClick.Subscribe(*this, &UIStartGamePanel::OnAdsClick);
    if (m_lobbyButton) m_lobbyButton->e_onClick.Subscribe(*this, &UIStartGamePanel::OnLobbyClick);
}

void UIStartGamePanel::ShowWinStreak(bool a_animate) {
    const int opensAt = QuelborConfigs::WinStreakOpenAtLvl();
    // The opening level itself counts as open: if it is 10, level 9 shows the closed part and
    // level 10 the streak.
    const bool isOpen = TheGameMode::I().Level() >= opensAt;
    m_winStreakClosedPart->SetActive(!isOpen);
    m_winSteakPart->Object().SetActive(isOpen);
    if (isOpen) {
        m_winSteakPart->BeginPlay(a_animate);
    } else {
        m_winStreakClosedPart->GetInChildren<Label>()->SetText(QuelborStatics::LevelCaption(opensAt));
    }
}

void UIStartGamePanel::OnPlayClick() {
    const TheGameMode& mode = TheGameMode::I();
    // Checked before the boosts are touched, so a player without lives is sent to the refill
    // window and spends nothing.
    if (!mode.GetHealthManager().CanPlay()) {
        mode.GetUI().OpenPanel<UIOutOfLivesPanel>();
        return;
    }

    for (const Ref<UIMiniBoostButton>& toggle : m_boostMiniButton) {
        // A toggle that is on costs one of its boost and adds its id to the list for the coming
        // level.
        if (!toggle->On()) continue;
        mode.GetUser().ChosenStartBoosts.push_back(toggle->ID());
        mode.GetUser().Pay(Item{TYPE_BOOST, toggle->ID(), 1});
    }
    StartLevel();
}

void UIStartGamePanel::OnAdsClick() {
    ShowRewarded(Constants::Placements::START_BOOST, std::bind_front(&UIStartGamePanel::OnFinishAds, this));
}

void UIStartGamePanel::OnFinishAds(bool a_success) {
    if (!a_success) return;
    using namespace Constants::Boosts;
    // Replaces the whole list rather than adding to it, so toggles chosen by hand have no effect
    // here, and nothing is taken from stock.
    TheGameMode::I().GetUser().ChosenStartBoosts = {START_HAMMER, MORE_TIME, XP_BOOST};
    StartLevel();
}

void UIStartGamePanel::StartLevel() {
    Settle();
    QuelborStatics::LoadScene(QuelborStatics::LevelScene());
    StopFollowingStock();
}

// The level is won and booked, so going home is not leaving it: no life and no streak are lost.
void UIStartGamePanel::OnLobbyClick() {
    Settle();
    QuelborStatics::LoadScene(QuelborStatics::LobbyScene());
    StopFollowingStock();
}

void UIStartGamePanel::User_onItemChange(const Item& a_current, int /*a_delta*/, bool /*a_isNewItem*/) {
    if (a_current.type != TYPE_BOOST) return;
    // Only needed to satisfy the lookup; the position is not used here.
    int x = 0;
    // A boost without a toggle in this window is ignored.
    if (UIMiniBoostButton* toggle = GetMiniBoostButton(a_current, x)) toggle->UpdateAmount(&a_current);
}

void UIStartGamePanel::StopFollowingStock() {
    // The game mode may already be gone, and then there is no user left to unsubscribe from.
    if (TheGameMode::Exist()) TheGameMode::I().GetUser().e_onItemChange.Unsubscribe(*this);
}

}  // namespace Quelbor
