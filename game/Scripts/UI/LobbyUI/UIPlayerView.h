#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

/// One row of the leaderboard, or one step of its podium. Places count from 0 and are shown from 1.
class UIPlayerView final : public Engine::Component {
public:
    void Init(const LeaderboardRules::Standing& a_standing);
    void UpdatePlaceVisual(int a_place, bool a_isYou);
    /// One of the podium's fixed champions.
    void InitTop(int a_i);

    /// The row keeps its room in the list while it waits unseen.
    void SlideIn(float a_delay);
    /// Holds the row over the list, with its standing from before the level, while the list scrolls up to its place.
    /// Until then the rows that it passes, those below it with more points than it had, stand where they stood before.
    Engine::Task<> Animate(Tavrik::Item a_xpItem, int a_myPlace, int a_myPoints, int a_week,
                           Engine::Ref<Engine::ScrollView> a_scrollRect,
                           std::vector<Engine::Ref<UIPlayerView>> a_otherRows = {});

    void Describe(Engine::Fields& a_fields) override;

private:
    void ShowPlace(int a_place);
    void ShowPoints(int a_points);

    int m_place = 0;
    int m_points = 0;
    std::array<const Engine::Sprite*, 4> m_colors{};  ///< Backgrounds of the first three places, and the player's.
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::Image> m_profilePic;
    Engine::Ref<Engine::SceneObject> innerPart;
    Engine::Ref<Engine::Label> m_playerName;
    Engine::Ref<Engine::Label> m_placeText;
    Engine::Ref<Engine::Label> m_xpText;
};

}  // namespace Quelbor
