/*
 * Checks the toolkit's free helper functions for lists, items, numbers, texts, hierarchy searches,
 * screen space, links and the configuration template. The first tests are plain calls with worked
 * values; the later ones need scene objects, a camera or assets in the test engine. Edge cases
 * come back as a default value, an empty result, not-a-number or a logged error.
 */
#include <cmath>
#include <set>

#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/Utils/Behaviours/TeamTag.h"
#include "toolkit/Scripts/Utils/Helpers/AppHelpers.h"
#include "toolkit/Scripts/Utils/Helpers/Hierarchy.h"
#include "toolkit/Scripts/Utils/Helpers/ItemMatching.h"
#include "toolkit/Scripts/Utils/Helpers/Lists.h"
#include "toolkit/Scripts/Utils/Helpers/Numbers.h"
#include "toolkit/Scripts/Utils/Helpers/Space.h"
#include "toolkit/Scripts/Utils/Helpers/Texts.h"

namespace Tavrik {
namespace {

using namespace Engine;
using namespace ExtensionMethods;

using HelpersTest = ToolkitTest;

TEST_F(HelpersTest, ListsAreSafeAtTheirEdgesAndShuffleIntoEveryOrder) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(GetSafe(list, 2), 3);
    // Past either end the answer is a default value, which a caller can't tell from a stored 0.
    EXPECT_EQ(GetSafe(list, 3), 0);
    EXPECT_EQ(GetSafe(list, -1), 0);
    EXPECT_EQ(ExtensionMethods::Random(std::set<int>{}), 0);
    EXPECT_EQ(Utils::ListToString(list), "( 1\t2\t3\t )");
    EXPECT_EQ(Utils::ListToString(std::vector<Item>{}), "");

    std::set<std::vector<int>> orders;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // Shuffle works in place, so each round takes a fresh copy. With even odds, 100 rounds
        // miss one of the 6 orders less than once in a million runs.
        std::vector order = CopyList(list);
        Shuffle(order);
        orders.insert(order);
        drawn.insert(Utils::GetRandomFromList(list));
    }
    EXPECT_THAT(orders, SizeIs(6));
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(HelpersTest, ItemsMatchByTypeAndIdAlone) {
    std::vector<Item> items{{"", "", 1}, {"Hat", "SE", 1}, {"Hat", "SE", 2}};
    // The amount 9 plays no part; of the two hats the first is found, as a pointer into the
    // vector.
    EXPECT_EQ(GetFirstWithTypeUID(items, {"Hat", "SE", 9}), &items[1]);
    EXPECT_EQ(GetFirstWithTypeUID(items, {}), nullptr);
}

TEST_F(HelpersTest, DistinctNumbersComeOnlyFromARangeThatHoldsEnough) {
    // The upper bound is excluded, and taking the whole range gives it in order. When too few
    // numbers exist, the list is empty rather than shorter.
    EXPECT_THAT(RndNums(0, 3, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(RndNums(0, 2, 3), IsEmpty());
    EXPECT_THAT(RndNums(0, 9, 0), IsEmpty());
    const std::vector numbers = RndNums(0, 6, 5);
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), SizeIs(5));
    EXPECT_EQ(RandomNear(-5, 2), 1);
}

TEST_F(HelpersTest, NumbersAreCutShortNotRounded) {
    // The rest is cut: 1239 gives 1.23, not 1.24. Suffixes reach to 69 digits, 23 groups of three;
    // the 70th digit opens a group without one, shown as o_O.
    const std::pair<std::string, std::string> cases[] = {{"", "-1"},
                                                         {"999", "999"},
                                                         {"1239", "1.23K"},
                                                         {"12399", "12.3K"},
                                                         {"123456", "123.4K"},
                                                         {"1000000", "1.0M"},
                                                         {std::string(69, '7'), "777.7AR"},
                                                         {std::string(70, '7'), "7.7 o_O"}};
    for (const auto& [digits, shown] : cases) EXPECT_EQ(GetBigNumWithPrefix(digits, false), shown);
    EXPECT_EQ(GetBigNumWithPrefix("1234567", true), "1.2 M");
    EXPECT_EQ(ToPercent(0.256f, true), "25%");
    // A negative value goes down, not towards zero: -0.1 percent becomes -1.
    EXPECT_EQ(ToPercent(-0.001f, false), "-1");
    // 15 lies at 1.5 of the source range: 100 + 1.5 * 100 = 250, or the end, 200, when clamped.
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {100, 200}, false), 250);
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {100, 200}, true), 200);
}

TEST_F(HelpersTest, TextsAreReadAsListsAndFunctions) {
    EXPECT_THAT(AsList("a, b,,c\n"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(AsList("a,b;c", ';'), ElementsAre("a,b", "c"));
    // A decimal comma, spaces, signs and an exponent are read, and a fourth part is ignored: 1.5 *
    // 4 + 2 * 2 - 30 = -20.
    EXPECT_EQ(AsQuadraticFunction("1,5| +2 |-3e1|x").value().Value(2), -20);
    for (const char* broken : {"", "1|2", "1||3", "1|2x|3", "1|+-2|3"}) {
        EXPECT_FALSE(AsQuadraticFunction(broken)) << broken;
    }
}

TEST_F(HelpersTest, ARootIsThePositiveOneOrNotANumber) {
    EXPECT_EQ((QuadraticFunction{1, 0, 1}).GetPositiveRootFor(10), 3);
    EXPECT_EQ((QuadraticFunction{-1, 0, 10}).GetPositiveRootFor(1), 3);
    // Without a square term the usual formula would divide by zero, so 2x + 1 = 7 needs a way of
    // its own.
    EXPECT_EQ((QuadraticFunction{0, 2, 1}).GetPositiveRootFor(7), 3);
    EXPECT_TRUE(std::isnan((QuadraticFunction{1, 0, 1}).GetPositiveRootFor(0)));
}

TEST_F(HelpersTest, SearchesGoDepthFirstAndAChildSearchFallsBackToTheParent) {
    SceneObject& root = m_engine.Build(R"({"name": "Root", "children": [
        {"name": "A", "active": false, "children": [{"name": "X"}]}, {"name": "X"}]})");
    EXPECT_EQ(FindTransformByName(&root, "Root"), &root);
    // The X inside the inactive A comes first depth-first. The child search looks at direct
    // children, so it finds the other X, and a miss gives the parent back instead of null.
    EXPECT_EQ(FindTransformByName(&root, "X"), &root.Child(0).Child(0));
    EXPECT_EQ(GetTransformInChildByName(&root, "X"), &root.Child(1));
    EXPECT_EQ(GetTransformInChildByName(&root, "Y"), &root);

    std::vector<TeamTag*> tags{&root.Child(0).Child(0).Add<TeamTag>(), &root.Child(1).Add<TeamTag>()};
    std::vector<TeamTag*> found;
    Utils::FindAllComponents(&root, found);
    EXPECT_EQ(found, tags);
    EXPECT_EQ(FindTransformByNameAndGetComponent<TeamTag>(&root, "X"), tags.front());
}

TEST_F(HelpersTest, TheScreensEdgeIsOutsideAndBearingsRunClockwiseFromUp) {
    BuildScreen();
    EXPECT_FALSE(IsOnScreen(*Camera::Main(), {0, -5, 0}));
    EXPECT_TRUE(IsOnScreen(*Camera::Main(), {0, -5, 0}, 0, 1));
    // The camera sees 5 units up and down, so -5 lies on the edge, and 2.5 is a quarter of the
    // height: 1920 / 4 = 480.
    EXPECT_NEAR(WorldToCanvasCoords({0, 2.5f, 0}, {1080, 1920}).y, 480, 0.01);
    EXPECT_NEAR(Angle({1, 0}), 90, 0.01);
    // Rotate goes anticlockwise, so up turned by 90 points left, which is 270 clockwise.
    EXPECT_NEAR(Angle(Rotate({0, 1}, 90)), 270, 0.01);
}

TEST_F(HelpersTest, LinksComeFromTheSettingsAndTheApplication) {
    m_engine.WriteAsset("Resources/WebAddresses.json", R"({"termsAndPrivacy": "https://example.com/rules"})");
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenGameStoreUrl();
    EXPECT_THAT(m_engine.Platform().OpenedUrls(),
                ElementsAre("https://example.com/rules", "market://details?id=com.example.test"));
}

TEST_F(HelpersTest, TheConfigurationTemplateIsPutUnderItsParentOrMissedAloud) {
    SceneObject& parent = m_engine.Build(R"({"position": [3, 0, 0]})");
    const auto load = [&] {
        Routine::Start(Utils::LoadConfigPrefab(parent), Lease{m_listener});
        m_engine.Advance(0.1);
    };
    load();
    EXPECT_THAT(TakeErrors(), testing::Contains("Unable to load Confgis!"));

    // The failed load is not remembered: once the template exists, the same call succeeds.
    WriteTemplate("Assets/_Zelk/Prefabs/General/Configs", "{}");
    load();
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.Child(0).Position(), Vec3{0});
}

}  // namespace
}  // namespace Tavrik
