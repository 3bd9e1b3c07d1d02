#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "tests/game/GameTest.h"
#include "tests/harness/BoardChecker.h"
#include "tests/harness/BoardPlayer.h"

namespace Testing {

/// A shelf of a board that a test lays out: its lines, front first, and its template in Board/.
struct ShelfPlan {
    std::vector<std::vector<int>> lines;
    std::string kind = "Shelf";
};

/// Plays a board of the test's own in the real level scene. A test fails when the board breaks an invariant in any
/// frame, or when an error is logged.
class BoardFixture : public GameTest {
protected:
    /// The first level after the tutorial.
    static constexpr int kLevel = 9;
    /// An empty slot.
    static constexpr int _ = Quelbor::kNoPickup;

    /// The shelves stand three to a row, and every chained one is locked. Every boost is in stock.
    void Start(const std::vector<ShelfPlan>& a_shelves, GameOptions a_options = {});
    /// Boots into the lobby, with this text as the template of the level to come.
    void Prepare(const std::string& a_template, GameOptions a_options = {});
    void TearDown() override;

    static Quelbor::Shelf& ShelfAt(int a_shelf) { return *Board::Shelves().at(a_shelf); }
    static Quelbor::Pickup& Ball(int a_shelf, int a_slot) { return *ShelfAt(a_shelf).ActivePickups().at(a_slot); }
    static std::vector<int> Front(int a_shelf) { return Board::IdsOf(ShelfAt(a_shelf).ActivePickups()); }
    static std::vector<int> Hidden(int a_shelf) { return Board::IdsOf(ShelfAt(a_shelf).HiddenPickups()); }
    static Engine::Vec2 Point(int a_shelf, int a_slot) { return Board::ScreenPoint({ShelfAt(a_shelf), a_slot}); }

    /// Drags a ball, and waits until it is put down.
    void Play(int a_fromShelf, int a_fromSlot, int a_toShelf, int a_toSlot);
    /// Takes a ball and holds it a little above its slot.
    void Lift(int a_shelf, int a_slot);
    /// Whether a finger can take that ball now. It goes back without a drop elsewhere.
    bool CanTake(int a_shelf, int a_slot);
    /// Long enough for a merge, a line moving forward and a merge of that line to be over.
    void Settle() { game->Advance(2.5); }
    /// Applies a boost without the input lock of its button.
    static void Apply(const std::string& a_id, int a_amount);
    int TimesPlayed(std::string_view a_sound);

    std::optional<BoardChecker> checker;
};

}  // namespace Testing
