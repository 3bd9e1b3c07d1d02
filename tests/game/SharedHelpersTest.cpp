/*
 * Fixes the exact results of the small helpers that the game's scripts share. Helpers that only
 * compute are called directly, while those that draw random numbers, write to a label, load an
 * icon or vibrate get a TestEngine of their own, whose Advance moves time on. Edge cases stand
 * beside the ordinary ones: empty text, indices out of range, huge numbers, null items and targets
 * that are gone.
 */
#include <regex>
#include <set>

#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/General/RandomNames.h"
#include "game/Scripts/General/VibroController.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace Quelbor::QuelborStatics;
using testing::ElementsAre;

TEST(SharedHelpers, BigNumbersAreCutToOneDecimalAndASuffix) {
    // Digits are cut and not rounded, so 1999 gives 1.9K. P is the last suffix: 22 digits and 40
    // digits both use it, with the leading group still counted in threes, and empty text gives -1.
    const std::pair<std::string, std::string> cases[]{{"", "-1"},
                                                      {"7", "7"},
                                                      {"999", "999"},
                                                      {"1000", "1.0K"},
                                                      {"1999", "1.9K"},
                                                      {"123456", "123.4K"},
                                                      {"1234567", "1.2M"},
                                                      {"1000000000", "1.0B"},
                                                      {std::string(21, '9'), "999.9Q"},
                                                      {std::string(22, '9'), "9.9P"},
                                                      {std::string(40, '1'), "1.1P"}};
    for (const auto& [digits, text] : cases) EXPECT_EQ(GetBigNumWithPrefix(digits, false), text);
    // Without the second argument a space follows the number, even when there is no suffix.
    EXPECT_EQ(GetBigNumWithPrefix("1500"), "1.5 K");
    EXPECT_EQ(GetBigNumWithPrefix("999"), "999 ");
}

TEST(SharedHelpers, SeriesFollowTheirDefinitionsAndSaturate) {
    EXPECT_EQ(SumToThis(4), 10);
    EXPECT_EQ(SumToThis(-4), 0);
    // Index 0 gives 1, not the usual 0, while index 7 gives the usual 13. Index 90 is far beyond
    // an int and stops at its maximum.
    EXPECT_EQ(Fibonacci(0), 1);
    EXPECT_EQ(Fibonacci(7), 13);
    EXPECT_EQ(Fibonacci(90), std::numeric_limits<int>::max());
    EXPECT_EQ(FibonacciExtra(2, 3, 4), 4);
    EXPECT_EQ(FibonacciExtra(4, 3, 4, 1.55f), 15);
    // A negative exponent gives back the base, not a fraction.
    EXPECT_EQ(Pow(2, -3), 2);
    // Percentages are rounded up: 12.1 becomes 13.
    EXPECT_EQ(ToPercent(0.121f), "13%");
}

TEST(SharedHelpers, AnIndexOutsideAListGivesItsLastElement) {
    const std::vector list{4, 5, 6};
    EXPECT_THAT((std::array{GetSafeOrLast(list, 1), GetSafeOrLast(list, 7), GetSafeOrLast(list, -1)}),
                ElementsAre(5, 6, 6));
    // An empty list has no last element, so the type's default value comes back.
    EXPECT_EQ(GetSafeOrLast(std::vector<int>{}, 0), 0);
}

TEST(SharedHelpers, AShuffleDrawsFromTheBackAndNotForTheLastElementLeft) {
    const TestEngine engine;
    Random::Seed(5);
    std::vector expected{1, 2, 3};
    // Does the shuffle by hand: the first draw picks from all three for the back, the second from
    // the remaining two. The upper bound is excluded, or the index could be 3.
    std::swap(expected[Random::Range(0, 3)], expected[2]);
    std::swap(expected[Random::Range(0, 2)], expected[1]);
    const float nextDraw = Random::Value();

    Random::Seed(5);
    std::vector list{1, 2, 3};
    std::array single{1};
    Shuffle(list);
    Shuffle(single);
    EXPECT_EQ(list, expected);
    // Both shuffles together used exactly two draws. One more, for the last element or for the
    // single one, would shift the sequence here.
    EXPECT_EQ(Random::Value(), nextDraw);
}

TEST(SharedHelpers, TheNicknamesAreDistinctAndShort) {
    const auto& names = RandomNames::Names();
    // The set drops duplicates, so a repeated name would lower the count.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 469u);
    const std::regex form{"[A-Za-z0-9_.-]{2,22}"};
    for (const std::string& name : names) EXPECT_TRUE(std::regex_match(name, form)) << name;
}

TEST(SharedHelpers, AmountsAreWrittenAfterTheirInlineIcon) {
    TestEngine engine;
    Label& label = *engine.Build(R"({"Label": {}})").Get<Label>();
    ItemToString(label, Resource("SOFT", 2500));
    EXPECT_EQ(label.Text(), "<sprite name=SOFT>2.5K");
    // The separator also follows the last item.
    ItemsToString(label, std::array{Resource("SOFT", 1), Resource("XP", 20)}, ";");
    EXPECT_EQ(label.Text(), "<sprite name=SOFT>1;<sprite name=XP>20;");

    const Tavrik::Item one = Resource("HARD", 1);
    const Tavrik::Item many = Resource("HARD", 12500);
    // An amount of one shows the icon alone. Larger amounts are written in full here, 12500 and
    // not 12.5K, and a null item leaves the text as it was.
    EXPECT_TRUE(SetItemText(&label, &one));
    EXPECT_EQ(label.Text(), "<sprite name=HARD>");
    EXPECT_TRUE(SetItemText(&label, &many));
    EXPECT_FALSE(SetItemText(&label, nullptr));
    EXPECT_EQ(label.Text(), "<sprite name=HARD>12500");
}

TEST(SharedHelpers, AnIconArrivesLaterAndAFailedOrOrphanedLoadChangesNothing) {
    TestEngine engine;
    Image& image = *engine.Build(R"({"Image": {}})").Get<Image>();
    LoadHatIcon(image, "UK");
    EXPECT_EQ(image.GetSprite(), nullptr);
    engine.Advance(0.1);
    const Sprite* hat = image.GetSprite();
    EXPECT_NE(hat, nullptr);

    LoadResIcon(image, "NoSuchThing");
    engine.Advance(0.1);
    // The failed load keeps the old picture and logs one error.
    EXPECT_EQ(image.GetSprite(), hat);
    EXPECT_EQ(engine.Errors().size(), 1u);

    const Ref<Image> gone = image;
    LoadResIcon(gone, "SOFT");
    // Destroyed while the load is under way. Neither that load nor the one asked for afterwards
    // may add an error, although the second name does not exist.
    image.Object().DestroyNow();
    LoadResIcon(gone, "NoSuchThing");
    engine.Advance(0.1);
    EXPECT_EQ(engine.Errors().size(), 1u);
}

TEST(Vibration, TapsKeepAQuarterOfASecondOfGameTimeApartAndObeyTheSwitch) {
    TestEngine engine;
    const auto tapsAfter = [&](double a_seconds) {
        engine.Advance(a_seconds);
        VibroController::Vibrate();
        return engine.Platform().HapticTaps();
    };
    // The waits add up: 0.2 is too early even for the first tap, 0.3 is enough, and 0.2 after that
    // tap is too early again. The second at scale 0 does not count, so 0.1 more makes 0.3 and the
    // second tap.
    EXPECT_EQ(tapsAfter(0.2), 0);
    EXPECT_EQ(tapsAfter(0.1), 1);
    EXPECT_EQ(tapsAfter(0.2), 1);
    Time::SetScale(0);
    EXPECT_EQ(tapsAfter(1), 1);
    Time::SetScale(1);
    EXPECT_EQ(tapsAfter(0.1), 2);

    VibroController::SetVibroOnOff(0);
    engine.Restart();
    // The switch outlasts the restart, so even a full second brings no third tap.
    EXPECT_EQ(tapsAfter(1), 2);
}

}  // namespace
}  // namespace Testing
