#include "engine/render/SpriteRenderer.h"
#include "tests/game/BoardFixture.h"
#include "tests/harness/SeededRun.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

std::string Play(const RunOptions& a_options, int a_levels) {
    SeededRun run{a_options};
    for (int i = 0; i < a_levels; ++i) run.PlayNextLevel();
    EXPECT_THAT(run.Problems(), testing::IsEmpty());
    return run.Summary();
}

TEST(SeededRun, WinsFromTheFirstBootThroughTheTutorialToAHardLevel) {
    EXPECT_THAT(Play({}, 10), HasSubstr(R"("won": 10, "lost": 0)"));
}

TEST(SeededRun, IsTheSameForTheSameSeedOnly) {
    const std::string summary = Play({.seed = 5, .fromLevel = 2}, 1);
    EXPECT_EQ(Play({.seed = 5, .fromLevel = 2}, 1), summary);
    EXPECT_NE(Play({.seed = 6, .fromLevel = 2}, 1), summary);
}

using Checker = BoardFixture;

TEST_F(Checker, NoticesEachKindOfBrokenBoard) {
    const std::pair<const char*, void (*)()> breaks[] = {
        {"lost or doubled", [] { ShelfAt(0).DestroyPickUp(Ball(0, 0)); }},
        {"two ids share a flag", [] { Ball(0, 1).visualID = Ball(0, 0).visualID; }},
        {"not in its slot", [] { Ball(0, 0).Object().SetLocalPosition({0, 1, 0}); }},
        {"not shown", [] { Ball(0, 0).Object().SetActive(false); }},
        {"locked ball", [] { Ball(2, 0).EnableCollider(true); }},
    };
    for (const auto& [complaint, breakBoard] : breaks) {
        Start({{{{0, 1, _}}}, {{{1, 0, _}}}, {{{0, 1, _}}, "ChainedShelf"}});
        breakBoard();
        Settle();
        EXPECT_THAT(checker->Violations(), testing::Contains(HasSubstr(complaint)));
    }
    checker.reset();
}

}  // namespace
}  // namespace Testing
