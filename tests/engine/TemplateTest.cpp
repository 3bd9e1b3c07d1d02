/*
 * Checks how object trees are made from JSON templates, copied and released. The tests write small
 * asset files, build from them, and look at the resulting probes, whose fields cover numbers,
 * colours, enums, references and records. Broken input has to give one error with its place and no
 * objects at all.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Template, ExtendsAndOverridesFieldByField) {
    TestEngine engine;
    engine.WriteAsset("Templates/Base.json",
                      R"({"rect": {"size": 10}, "Probe": {"number": 1, "ease": "OutBack", "other": "Leaf"},
        "children": [{"name": "Twig", "children": [{"name": "Leaf", "Probe": {"number": 2}}, {"name": "Bud"}]}]})");
    // This record is a file of its own, named in the list by its address. Its place is a path, as
    // both trees have a Twig.
    engine.WriteAsset("Configs/Record.json", R"({"amount": 7, "place": "Right/Twig"})");
    SceneObject& tree = engine.Build(R"({"children": [
        {"extends": "Base"}, // A comment.
        {"name": "Right", "extends": "Base", "rect": {"position": [5, 0]},
         "Probe": {"number": 3, "records": ["Configs/Record"]},
         "overrides": {"Leaf": {"Probe": {"color": "#ff000000"}}, "Bud": null}, "children": [{"name": "Extra"}]}]})");

    const Probe& left = *tree.Find("Base")->Get<Probe>();
    const Probe& right = *tree.Find("Right")->Get<Probe>();
    EXPECT_EQ(left.number, 1);
    // The override under Right must not reach the shared template, so the Leaf on the left keeps
    // its default colour.
    EXPECT_EQ(left.other->color, Color{});
    EXPECT_EQ(right.number, 3);
    // Right gives only a number and records for its Probe; the ease comes from Base.
    EXPECT_EQ(right.ease, EEase::OutBack);
    // The size of 10 is inherited and the position of (5, 0) is its own, so the rectangle runs
    // from (0, -5) to (10, 5).
    EXPECT_EQ(right.Object().WorldRect(), (Rect{{0, -5}, {10, 5}}));
    EXPECT_EQ(right.other->number, 2);
    // The last two digits are the alpha, so this is red with an alpha of zero.
    EXPECT_EQ(right.other->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(right.records.at(0).place, &right.Object().Child(0));
    // The template's children come first, so Twig is child 0 and the added one is child 1.
    EXPECT_EQ(right.Object().Child(1).Name(), "Extra");
    EXPECT_FALSE(right.Object().Find("Bud"));
}

TEST(Template, AFaultIsOneErrorWithFileAndPlaceAndBuildsNothing) {
    // Pairs of a template and a part of the error it must give. Every template is saved as Broken,
    // so the one that has a child extending "Broken" contains itself. The deeply nested one must
    // be refused by a limit before it can use up the stack.
    const std::pair<std::string, std::string> faults[] = {
        {R"({"name": )", "line 1, column 10"},
        {std::string(5000, '[') + std::string(5000, ']'), "nested too deeply"},
        {R"({"colour": 1})", "/colour: unknown key"},
        {R"({"Gadget": {}})", "/Gadget: unknown component"},
        {R"({"Probe": {}, "children": [{"name": "Kid", "Probe": {"nmber": 1}}]})",
         "/children/Kid/Probe/nmber: unknown"},
        {R"({"Probe": {"number": "one"}})", "/Probe/number: expected a whole number"},
        {R"({"Probe": {"ease": "Wobbly"}})", R"("Wobbly" is no EEase)"},
        {R"({"Probe": {"other": "Nobody"}})", R"(there is no object "Nobody")"},
        {R"({"Probe": {"other": "Kid"}, "children": [{"name": "Kid"}]})", R"("Kid" has no Probe)"},
        {R"({"Probe": {"records": [{}]}})", R"(/Probe/records/0: the field "amount" is missing)"},
        {R"({"extends": "Missing"})", "/extends: unknown address"},
        {R"({"extends": "../../../etc/hostname"})", "/extends: unknown address"},
        {R"({"children": [{"extends": "Broken"}]})", "contains itself"},
        {R"({"overrides": {"Nobody": {}}})", "/overrides/Nobody"},
    };
    for (const auto& [json, message] : faults) {
        TestEngine engine;
        engine.WriteAsset("Templates/Broken.json", json);
        // Two attempts must still log one error, as the check below allows exactly one.
        for (int attempt = 0; attempt < 2; ++attempt) EXPECT_FALSE(Assets::Instantiate("Broken.prefab"));
        EXPECT_THAT(engine.Errors(), ElementsAre(AllOf(HasSubstr("Templates/Broken.json"), HasSubstr(message))));
        // Some templates hold a good Probe ahead of the fault, and even that one must not have
        // been created.
        EXPECT_THAT(Journal::Take(), IsEmpty());
    }
}

TEST(Template, ACopyHasThePresentValuesAndItsOwnInnerReferences) {
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [{"name": "Outside", "Probe": {}},
        {"name": "Card", "Probe": {"other": "Outside", "records": [{"amount": 1, "place": "Icon"}]}, "children": [{"name": "Icon"}]}]})");
    // Changed after loading, so the copy can have a 9 only if it is made from the live object and
    // not from the file.
    root.Find("Card")->Get<Probe>()->number = 9;

    const Probe& copy = *root.Find("Card")->Clone(nullptr).Get<Probe>();
    EXPECT_EQ(copy.number, 9);
    EXPECT_EQ(copy.other, root.Find("Outside")->Get<Probe>());
    // A reference to something inside the copied tree moves to the copy's own child, while one
    // that points outside keeps its target.
    EXPECT_EQ(copy.records.at(0).place, &copy.Object().Child(0));
}

TEST(Template, OnlyWhatTheLoaderMadeIsReleased) {
    TestEngine engine;
    engine.WriteAsset("Templates/Thing.json", "{}");
    SceneObject& parent = engine.Build(R"({"position": [1, 1], "Probe": {}})");
    parent.Get<Probe>()->StartTask(Assets::InstantiateAsync("Thing", &parent, Vec3{3, 0, 0}));
    engine.Step();
    // The position asked for is in world space: (3, 0) less the parent's (1, 1) is (2, -1).
    EXPECT_EQ(parent.Child(0).LocalPosition(), Vec3(2, -1, 0));

    // The parent did not come from an instantiate call, so it is refused and left alone.
    EXPECT_FALSE(Assets::ReleaseInstance(parent));
    EXPECT_TRUE(Assets::ReleaseInstance(parent.Child(0)));
    engine.Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace Testing
