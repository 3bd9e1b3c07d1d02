/*
 * Reads the state of the level from the running game and turns slots into points on the screen.
 * Nothing is stored here: each call asks the current game mode again, so the answers follow a
 * change of level, and without a game mode the lists are empty and no ball is held.
 */
#include "tests/harness/Board.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "tests/harness/GameDriver.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Testing::Board {

using namespace Engine;
using namespace Quelbor;

namespace {

// From a slot's position, where a ball rests, up to the ball's middle.
constexpr Vec3 kBallCenter{0, 0.38f, 0};

// Canvas units from the edges of the screen within which a ball's centre does not count as in view: the boost buttons
// and the banner cover the bottom, the timer and the combo bar the top.
constexpr Vec2 kCoveredLeftAndBottom{30, 430};
constexpr Vec2 kCoveredRightAndTop{30, 360};

}  // namespace

bool IsOpen() {
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    return gameMode && GameDriver::IsReady() && !gameMode->IsWinState() && !gameMode->IsTimedOut() &&
           !Time::IsSuspended() && !Scenes::Find<Tavrik::PopupPanel>();
}

const std::vector<Ref<Shelf>>& Shelves() {
    // Lives as long as the program, so that a reference to it can be returned when there is no
    // level.
    static const std::vector<Ref<Shelf>> kNone;
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    return gameMode ? gameMode->levelGenerator->GetShelves() : kNone;
}

std::vector<Pickup*> Balls() {
    std::vector<Pickup*> balls;
    for (const Ref<Shelf>& shelf : Shelves()) {
        std::ranges::transform(shelf->Pickups(), std::back_inserter(balls), &Ref<Pickup>::Get);
    }
    return balls;
}

std::vector<int> AllIds() {
    std::vector<int> ids;
    for (const Ref<Shelf>& shelf : Shelves()) std::ranges::copy(shelf->AllIds(), std::back_inserter(ids));
    return ids;
}

std::vector<int> IdsOf(const Shelf::Line& a_line) {
    std::vector<int> ids;
    for (const Ref<Pickup>& ball : a_line) ids.push_back(ball ? ball->ID : kNoPickup);
    return ids;
}

Pickup* HeldBall() {
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    return gameMode ? gameMode->GetDragControl().HeldPickup() : nullptr;
}

bool IsAboutToMerge(const Shelf& a_shelf) {
    const std::vector<int> ids = IdsOf(a_shelf.ActivePickups());
    // Three empty slots are alike as well, all kNoPickup, which is why NotEmpty has to hold; it is
    // also asked before the front id is read.
    return !a_shelf.IsLocked() && a_shelf.NotEmpty() && std::ranges::count(ids, ids.front()) == kMergeSize;
}

Vec2 ScreenPoint(const Place& a_place) {
    return Vec2{Camera::Main()->WorldToScreen(a_place.shelf->SlotPosition(a_place.slot) + kBallCenter)};
}

bool IsWithinReach(const Place& a_place) {
    const Vec2 screen{Screen::Size()};
    // The margins are in canvas units and the touch point in pixels. On a screen 1080 pixels wide
    // with a canvas of 540 units, the 30 units at the left become 60 pixels.
    const float pixelsPerUnit = screen.x / Canvas::ScreenWidth();
    const Rect view{kCoveredLeftAndBottom * pixelsPerUnit, screen - kCoveredRightAndTop * pixelsPerUnit};
    const Vec2 point = ScreenPoint(a_place);
    // The margins cover the fixed parts of the display; the hit test catches any other UI that
    // lies over the point, such as a window.
    return view.Contains(point) && !PointerRouter::HitAt(point);
}

}  // namespace Testing::Board
