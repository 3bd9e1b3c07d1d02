#pragma once

#include <vector>

#include "game/Scripts/Gameplay/Shelves/Shelf.h"

/// A look at the level that is being played. Outside a level the board is empty.
namespace Testing::Board {

/// One slot of a front line.
struct Place {
    Engine::Ref<Quelbor::Shelf> shelf;
    int slot = 0;
};

/// A level is under way, with no window over it.
bool IsOpen();
const std::vector<Engine::Ref<Quelbor::Shelf>>& Shelves();
/// Of the front and hidden lines.
std::vector<Quelbor::Pickup*> Balls();
/// Queued balls included.
std::vector<int> AllIds();
/// -1 for an empty slot.
std::vector<int> IdsOf(const Quelbor::Shelf::Line& a_line);
Quelbor::Pickup* HeldBall();
bool IsAboutToMerge(const Quelbor::Shelf& a_shelf);

/// Where a finger takes the ball of that slot, or lets one go into it.
Engine::Vec2 ScreenPoint(const Place& a_place);
/// On the screen, and clear of the display, the banner and any window.
bool IsWithinReach(const Place& a_place);

}  // namespace Testing::Board
