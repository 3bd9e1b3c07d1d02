#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Scripts/General/TheGameMode.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Camera;
}

namespace Tavrik {
class RateUsController;
}

namespace Quelbor {

class BoostsController;
class ComboTimer;
class DragControl;
class GameUI;
class LevelGenerator;
class Shelf;
class TutorialManager;

/// Runs one level, from its generation to the win or the time-out.
class MergeGameMode final : public TheGameMode {
public:
    /// None outside a level.
    static MergeGameMode* Instance();

    GameUI& GetGameUI() const { return *m_gameUI; }
    DragControl& GetDragControl() const { return *m_dragControl; }
    /// From the first drop on.
    bool IsPlaying() const { return m_isPlaying; }
    bool IsWinState() const { return m_isWinState; }
    bool IsLeft() const { return m_isLeft; }
    /// From the end of the level's time until the player goes on.
    bool IsTimedOut() const { return m_isTimedOut; }
    /// What the player chose before the level, applied at its start.
    const std::vector<std::string>& StartBoosts() const { return m_startBoosts; }
    /// The XP of this level so far.
    Tavrik::Item XPItem() const;
    Tavrik::Item SpecialItem() const;

    /// Before the first drop a pause only stops dragging.
    void PauseGame(bool a_pause);
    /// A window that the level opens over itself pauses it as the pause button does, and so not once it is won. Play
    /// goes on when the last such window lets go, unless something else still holds it.
    void HoldForWindow(bool a_hold);
    /// Holds the level timer, and nothing else.
    void SetFrozen(bool a_frozen);
    /// Goes on after a time-out.
    void AddMoreTime();

    /// Applies the boost after that much game time, whatever has become of the caller by then. Dragging is locked
    /// until the boost's effect has played.
    void ImplementBoost(const Tavrik::Item& a_boostData, float a_delay);
    /// Chooses the id that a wand turns balls into.
    int GetActiveUIDForWand();
    /// No shelf stands for a break by the hammer.
    void OnMerge(Shelf* a_shelf, int a_destroyedID);
    /// A level that is left is not won any more, though a merge that it had begun may still end on its way out.
    void OnLeaveGame() override;
    void OnNewLineUnhidden() { CheckDeadEnd(); }
    void ShowHint(bool a_show);

    void Describe(Engine::Fields& a_fields) override;

    Engine::Ref<ComboTimer> comboTimer;
    Engine::Ref<BoostsController> boostsController;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<LevelGenerator> levelGenerator;
    Engine::Ref<TutorialManager> tutorialManager;
    /// With the shelf that merged, or none for a break by the hammer.
    Engine::Event<Shelf*> e_onMergeEvent;

private:
    Engine::Task<> CustomRoutine() override;
    void EndPlay() override;

    void SetCameraSize();
    Engine::Task<> ApplyStartBoosts();
    Engine::Task<> ApplyBoost(Tavrik::Item a_boost, float a_delay);
    void OnSomethingPut();
    void OnGameTimerElapsed();
    Engine::Task<> OnGameTimeFinished();
    Engine::Task<> LevelWonRoutine();
    /// A full board is not lost: its balls can still be swapped, and only the clock ends a level.
    void CheckDeadEnd() {}

    bool IsHalted() const { return m_isPaused || (m_windowHolds > 0 && !m_isWinState) || m_isTimedOut; }
    /// Makes dragging, the time scale and the timer follow a change of `IsHalted`.
    void RefreshHalt();
    /// The timer runs exactly while the level is started, not halted, not frozen and not won.
    void RefreshTimer();

    Engine::Ref<DragControl> m_dragControl;
    Engine::Ref<Tavrik::RateUsController> m_rateUsController;
    Engine::Ref<GameUI> m_gameUI;
    Engine::Routine m_timeOutRoutine;
    std::vector<std::string> m_startBoosts;
    bool m_isPlaying = false;
    bool m_isPaused = false;
    int m_windowHolds = 0;
    bool m_isFrozen = false;
    bool m_isTimedOut = false;
    bool m_isWinState = false;
    bool m_isLeft = false;
    bool m_timerRuns = false;
};

}  // namespace Quelbor
