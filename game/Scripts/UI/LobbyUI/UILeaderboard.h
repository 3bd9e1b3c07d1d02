#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"

namespace Quelbor {

class UIPlayerView;
class UITickingTimer;

/// The week's leaderboard around the player's XP, as it stands when the board first becomes active.
class UILeaderboard final : public Engine::Component {
public:
    /// After a win: the player's row climbs from where it stood without the level's XP.
    void Animate();

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void GenerateOpponents(int a_xp);
    void SetUpCountdown();

    Engine::Template m_playerView;
    std::vector<Engine::Ref<UIPlayerView>> m_topViews;  ///< The podium, if there is one.
    Engine::Ref<Engine::ScrollView> m_scrollRect;       ///< With a canvas group beside it.
    Engine::Ref<Engine::SceneObject> m_parent;
    float deltaShow = 0;  ///< Seconds from one row's entrance to the next one's.
    /// Without it the rows stand in the board from its first frame, as they must where the player's row is to climb
    /// among them at once.
    bool m_rowsEnter = true;
    Engine::Ref<UITickingTimer> m_thisWeekTimer;

    Engine::Ref<UIPlayerView> m_myView;
    int m_myPlace = 0;
    int m_myPoints = 0;
    int m_week = 0;
    bool m_initialized = false;
    std::vector<Engine::Ref<UIPlayerView>> allPlayerViews;
};

}  // namespace Quelbor
