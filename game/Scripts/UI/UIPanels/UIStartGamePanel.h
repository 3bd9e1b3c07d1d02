#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Scripts/UI/UIPanels/OfferPanel.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UIDifficultyPart;
class UIMiniBoostButton;
class UIWinSteakPart;

/// Stands before a level: shows its number, its difficulty and the win streak, and lets the player pick start boosts.
/// Over a won level it cannot be closed, and leads back to the lobby instead, which costs nothing.
class UIStartGamePanel final : public OfferPanel {
public:
    void Show() override;
    void Close() override;
    void SetLevel();
    /// Under a lesson, which only its own button closes: the toggles show the start boosts that are applied, and the
    /// window has no close button of its own.
    void ShowUnderLesson(const std::vector<std::string>& a_appliedBoosts);
    /// The toggle of that boost, or none, and its x in the window.
    UIMiniBoostButton* GetMiniBoostButton(const Tavrik::Item& a_item, int& o_x) const;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    void ShowWinStreak(bool a_animate);
    void OnPlayClick();
    void OnAdsClick();
    void OnFinishAds(bool a_success);
    void StartLevel();
    void OnLobbyClick();
    void User_onItemChange(const Tavrik::Item& a_current, int a_delta, bool a_isNewItem);
    void StopFollowingStock();

    Engine::Ref<Engine::Button> m_playButton;
    Engine::Ref<Engine::Button> m_adButton;
    std::vector<Engine::Ref<UIMiniBoostButton>> m_boostMiniButton;  ///< From left to right.
    Engine::Ref<Engine::Label> m_levelText;
    Engine::Ref<UIWinSteakPart> m_winSteakPart;
    Engine::Ref<Engine::SceneObject> m_loseLifePart;
    Engine::Ref<Engine::SceneObject> m_winStreakClosedPart;  ///< Its first label names the level that opens the streak.
    Engine::Ref<UIDifficultyPart> m_difficultyPart;
    Engine::Ref<Engine::Button> m_lobbyButton;  ///< Shown over a won level only.
};

}  // namespace Quelbor
