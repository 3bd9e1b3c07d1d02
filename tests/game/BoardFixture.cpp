/*
 * Turns shelf plans into the JSON template of a level, starts a game on it, and moves its balls by
 * touch. Start builds the text and hands it to Prepare, which writes it over a level template
 * while the game is still booting, before the level is entered. The checker is built on the
 * running game, so the two are replaced together. TearDown lets the board come to rest before it
 * reads the violations.
 */
#include "tests/game/BoardFixture.h"

#include <fmt/ranges.h>

#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/General/QuelborConfigs.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

void BoardFixture::Start(const std::vector<ShelfPlan>& a_shelves, GameOptions a_options) {
    std::vector<std::string> children;
    std::vector<std::vector<int>> lines;
    for (std::size_t i = 0; i < a_shelves.size(); ++i) {
        // Shelf 4, for example, is in column 1 of row 1 and so stands at (0, 0).
        const Vec2 position = Vec2{-2.55f, 1.6f} + Vec2{2.55f, -1.6f} * Vec2{i % 3, i / 3};
        children.push_back(fmt::format(R"({{"extends": "Board/{}", "position": [{}, {}]}})", a_shelves[i].kind,
                                       position.x, position.y));
        for (std::size_t depth = 0; depth < a_shelves[i].lines.size(); ++depth) {
            // Lines are laid out depth by depth, one entry per shelf: with two shelves, the second
            // line of the second goes to 1 * 2 + 1 = 3. The list only grows, and a shelf with
            // fewer lines leaves empty entries.
            lines.resize(std::max(lines.size(), (depth + 1) * a_shelves.size()));
            lines[depth * a_shelves.size() + i] = a_shelves[i].lines[depth];
        }
    }
    for (const char* boost : {"Hammer", "Wand", "Shuffle", "Freeze"}) a_options.items.push_back(Boost(boost, 5));
    Prepare(fmt::format(R"({{"LevelObject": {{"predefinedLines": {}, "predefinedDifficulty": {{"uids": 9,
                            "lockedShelves": 9}}}}, "children": [{}]}})",
                        lines, fmt::join(children, ", ")),
            a_options);
    ASSERT_TRUE(game->EnterLevel());
}

void BoardFixture::Prepare(const std::string& a_template, GameOptions a_options) {
    a_options.level = kLevel;
    // Launch replaces the game that the old checker was built on, so the checker has to go first.
    checker.reset();
    Launch(a_options);
    checker.emplace(*game);
    game->WriteAsset(QuelborConfigs::GetLevelsConfig().otherPrefabs.front().File(), a_template);
    ASSERT_TRUE(game->WaitUntilReady());
}

void BoardFixture::TearDown() {
    if (checker) {
        Settle();
        EXPECT_THAT(checker->Violations(), testing::IsEmpty());
    }
    GameTest::TearDown();
}

void BoardFixture::Play(int a_fromShelf, int a_fromSlot, int a_toShelf, int a_toSlot) {
    BoardPlayer{*game}.Drag({{ShelfAt(a_fromShelf), a_fromSlot}, {ShelfAt(a_toShelf), a_toSlot}});
    game->Advance(0.1);
}

void BoardFixture::Lift(int a_shelf, int a_slot) {
    // The finger stays down, so the ball is held until the test releases it.
    game->Press(Point(a_shelf, a_slot));
    game->MoveTo(Point(a_shelf, a_slot) + Vec2{0, 20});
}

bool BoardFixture::CanTake(int a_shelf, int a_slot) {
    game->Press(Point(a_shelf, a_slot));
    const bool taken = Board::HeldBall() != nullptr;
    game->Release(Point(a_shelf, a_slot));
    return taken;
}

void BoardFixture::Apply(const std::string& a_id, int a_amount) {
    Mode().boostsController->AddNewBoost(Boost(a_id, a_amount));
}

int BoardFixture::TimesPlayed(std::string_view a_sound) {
    return static_cast<int>(std::ranges::count_if(game->Platform().Sounds(), [=](const PlayedSound& a_played) {
        return a_played.clip.find(a_sound) != std::string::npos;
    }));
}

}  // namespace Testing
