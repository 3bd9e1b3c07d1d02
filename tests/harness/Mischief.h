#pragma once

#include <cstdint>

#include "tests/harness/Dice.h"
#include "tests/harness/GameDriver.h"
#include "tests/harness/Ledger.h"

namespace Testing {

/// What a careless player and an unreliable device do to the game, at random.
class Mischief {
public:
    /// A player with a random purse, on a device whose adverts often fail to load or to show.
    static GameOptions Unsettle(GameOptions a_options);

    /// Frames are uneven from now on.
    Mischief(GameDriver& a_game, Ledger& a_ledger, std::uint64_t a_seed);

    /// Now and then does one thing, or several in a row. No finger is down afterwards.
    void Interfere();
    /// Seconds, from none to one.
    double AnyWait();

private:
    void DoAnything();
    void TapWildly();
    void TapBoosts();
    void GiveBoost();
    /// The pause button, the avatar or a boost without stock, whose windows hold the level; they stay a while.
    void OpenWindowOverLevel();
    /// From the start panel of a won level.
    void GoHome();
    void DragAnywhere();
    void Scroll();
    void HoldThroughTrouble();
    void RunClockDown();
    void LoseFocus();
    void Restart();
    void Wait();

    /// Up to three times, a few frames apart at most.
    void TapRepeatedly(Engine::Vec2 a_point);
    /// Puts the finger on a button, or carries a ball with it. Gives the point where it is then.
    Engine::Vec2 Hold(bool a_button);
    Engine::Vec2 AnyPoint();
    /// A ball or an empty slot, whether or not it may be touched; any point outside a level.
    Engine::Vec2 AnySlot();

    GameDriver& m_game;
    Ledger& m_ledger;
    Dice m_dice;
};

}  // namespace Testing
