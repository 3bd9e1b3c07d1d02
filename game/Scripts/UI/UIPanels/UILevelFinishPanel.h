#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "game/Scripts/UI/UIPanels/OfferPanel.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UIChestSlider;
class UILeaderboard;
class UIMultiplierField;

/// Celebrates a won level. Its XP is granted already; an advert multiplies it by what a swinging marker points at.
class UILevelFinishPanel final : public OfferPanel {
public:
    void Show() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    void SwingMarker();
    /// Where the finger goes down on the advert claim, so that a player who times the press gets what it showed.
    void StopMarker();
    void RevealClaimButton();
    void FollowMarker();
    void ShowMultiplier(int a_multiplier);

    void OnClaimClick();
    void OnClaimAdClick();
    void OnFinishAds(bool a_success);
    void OnFinishInter();

    Engine::Ref<Engine::Button> m_claimButton;
    Engine::Ref<Engine::Button> m_claimAdButton;
    Engine::Ref<Engine::Label> m_xpText;
    Engine::Ref<UIChestSlider> m_chestSlider;
    Engine::Ref<Engine::Label> claimMultiplierText;
    Engine::Ref<Engine::Label> rewardMultiplierText;
    Engine::Ref<Engine::SceneObject> m_multiplier;  ///< The marker, beside the fields of its bar.
    std::vector<Engine::Ref<UIMultiplierField>> m_fields;
    Engine::Ref<UILeaderboard> m_leaderboard;
    Tavrik::Item m_reward;
    int m_starsReward = 0;
    int m_promisedStars = 0;  ///< What `rewardMultiplierText` shows.
};

}  // namespace Quelbor
