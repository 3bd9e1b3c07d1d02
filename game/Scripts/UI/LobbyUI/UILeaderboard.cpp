/*
 * Builds the week's rows once, when the board is first enabled, and keeps them; later enables only
 * replay the entrance and resume the countdown. The rows come from LeaderboardRules in order from
 * the top, and the player's own row is remembered with its place, points and week, so that Animate
 * can move it. Animate therefore does nothing before the first enable, nor without a level.
 */
#include "game/Scripts/UI/LobbyUI/UILeaderboard.h"

#include "engine/assets/Assets.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"
#include "game/Scripts/UI/LobbyUI/UIPlayerView.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UILeaderboard);

void UILeaderboard::Animate() {
    const MergeGameMode* level = MergeGameMode::Instance();
    if (!m_myView || !level) return;
    // The row gets the whole list, itself included, and leaves itself out by its place.
    m_myView->StartTask(
        m_myView->Animate(level->XPItem(), m_myPlace, m_myPoints, m_week, m_scrollRect, allPlayerViews));
}

void UILeaderboard::Describe(Fields& a_fields) {
    a_fields.Required("m_playerView", m_playerView);
    a_fields.Optional("m_topViews", m_topViews);
    a_fields.Required("m_scrollRect", m_scrollRect);
    a_fields.Required("m_parent", m_parent);
    a_fields.Optional("deltaShow", deltaShow);
    a_fields.Optional("m_rowsEnter", m_rowsEnter);
    a_fields.Optional("m_thisWeekTimer", m_thisWeekTimer);
}

void UILeaderboard::OnEnable() {
    if (!m_initialized) {
        GenerateOpponents(TheGameMode::I().GetUser().ResourceAmount(Constants::Inventory::UID_XP));
        SetUpCountdown();
        m_initialized = true;
    }
    if (m_rowsEnter) {
        // The rows enter one after another: with a deltaShow of 0.1 they start after 0, 0.1 and
        // 0.2 seconds, and so on.
        float delay = 0;
        for (const Ref<UIPlayerView>& row : allPlayerViews) {
            row->SlideIn(delay);
            delay += deltaShow;
        }
    }
    if (m_thisWeekTimer) m_thisWeekTimer->Pause(false);
}

void UILeaderboard::OnDisable() {
    if (m_thisWeekTimer) m_thisWeekTimer->Pause(true);
}

void UILeaderboard::GenerateOpponents(int a_xp) {
    const std::vector<std::string> countries = QuelborConfigs::GetAllCountriesForPack();
    // Kept for Animate, which must ask for places in the same table that these rows came from,
    // even if a new week has begun since.
    m_week = LeaderboardRules::WeekOf(WallClock::LocalNow());
    const std::string& myName = TheGameMode::I().GetUser().GetUserData().playerName;
    for (const LeaderboardRules::Standing& standing :
         LeaderboardRules::StandingsAround(a_xp, m_week, myName, countries)) {
        const SceneObject* object = Assets::Instantiate(m_playerView, m_parent.Get());
        if (!object) return;
        const Ref<UIPlayerView> row = allPlayerViews.emplace_back(object->Get<UIPlayerView>());
        row->Init(standing);
        if (!standing.isYou) continue;
        m_myView = row;
        m_myPlace = standing.place;
        m_myPoints = standing.points;
    }
    for (int i = 0; i < std::ssize(m_topViews); ++i) m_topViews[i]->InitTop(i);
}

void UILeaderboard::SetUpCountdown() {
    if (!m_thisWeekTimer) return;
    const LocalTime now = WallClock::LocalNow();
    // This duration counts in seconds with their fraction, whatever the clock's own tick. On a
    // Sunday at noon it comes to 647999, as the end is then the following Sunday's.
    const std::chrono::duration<double> left = LeaderboardRules::WeekEnd(now) - now;
    m_thisWeekTimer->ShowTimeAtStart(left.count(), false);
}

}  // namespace Quelbor
