/*
 * Checks the scene's life cycle, loading, focus and transforms, and with them the events and
 * random numbers of the engine core. Most tests build objects from JSON, play frames with Step or
 * Advance, and compare the probes' journal or the logged errors. Take empties the journal, so each
 * comparison covers only the part since the last one. Restart, or a second TestEngine, shows what
 * must not pass from one run to the next.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/PerRunInstance.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A and B refer to each other, so one reference points forward in the file. C is inactive and must
// stay out of every journal.
constexpr const char* kFamily = R"({"name": "A", "Probe": {"other": "B"}, "children": [
    {"name": "B", "Probe": {"other": "A"}}, {"name": "C", "active": false, "Probe": {}}]})";

TEST(Scene, CallbacksComeInOrderAndOnlyForActiveObjects) {
    TestEngine engine;
    SceneObject& family = engine.Build(kFamily);
    // All objects are created before the first is enabled, so OnEnable can count on the others.
    EXPECT_THAT(Journal::Take(), ElementsAre("A:create", "B:create", "A:enable", "B:enable"));
    EXPECT_TRUE(family.Get<Probe>()->otherWasBoundAtCreation);

    engine.Step();
    // Each phase goes through all objects before the next phase begins.
    EXPECT_THAT(Journal::Take(), ElementsAre("A:start", "B:start", "A:update", "B:update", "A:late", "B:late"));

    family.Get<Probe>()->SetEnabled(false);
    family.Get<Probe>()->SetEnabled(true);
    family.Find("B")->SetActive(false);
    engine.Step();
    // Disabling and enabling take effect at once, before the frame, and do not bring a second
    // start.
    EXPECT_THAT(Journal::Take(), ElementsAre("A:disable", "A:enable", "B:disable", "A:update", "A:late"));

    const Ref<SceneObject> child = family.Find("B");
    family.Destroy();
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    engine.Step();
    // The doomed objects still play this frame. B was already inactive, so it is destroyed without
    // another disable.
    EXPECT_THAT(Journal::Take(), ElementsAre("A:update", "A:late", "A:disable", "A:destroy", "B:destroy"));
    EXPECT_FALSE(child);
    // Using a reference to a destroyed object ends the program with a message, which is why this
    // needs a death test.
    EXPECT_DEATH(child->SetActive(true), "SceneObject was used, but its target is destroyed");
}

TEST(Scene, ALoadReplacesAllButKeptObjectsAndABrokenSceneReplacesNothing) {
    TestEngine engine;
    engine.WriteAsset("Scenes/Boot.json",
                      R"({"children": [{"name": "X", "Probe": {"other": "Y"}}, {"name": "Y", "Probe": {}}]})");
    engine.WriteAsset("Scenes/Lobby.json", R"({"children": [{"name": "Z", "Probe": {"other": "Nowhere"}}]})");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> old = SceneObject::Create("Old");
    kept->KeepAcrossLoads();
    // With game time standing still, the load must go through all the same and must leave the
    // scale as it is.
    Time::SetScale(0);

    Scenes::Load(0);
    // Load only asks for the scene; the old objects live until the frame is played.
    EXPECT_TRUE(old);
    engine.Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("X:create", "Y:create", "X:enable", "Y:enable", "X:start", "Y:start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_EQ(Time::Scale(), 0);

    Scenes::Load(1);
    engine.Step();
    EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("Scenes/Lobby.json, at /children/Z/Probe/other")));
    // The reference to "Nowhere" fails the whole load, so the scene before it stays with its
    // probes.
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_TRUE(Scenes::Find<Probe>());
}

TEST(Scene, IsFoundByItsNameInTheProjectsList) {
    TestEngine engine;
    engine.WriteAsset("Project.json", R"({"scenes": ["Boot", "Level", "Lobby"]})");
    EXPECT_EQ(Scenes::IndexOf("Lobby"), 2);
    EXPECT_EQ(Scenes::IndexOf("Level"), 1);
    EXPECT_THAT(engine.Errors(), IsEmpty());
    // An unknown name gives -1 and also logs an error, so a misspelt scene does not pass
    // unnoticed.
    EXPECT_EQ(Scenes::IndexOf("Shop"), -1);
    EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("\"Shop\"")));
}

TEST(Scene, TheOneInstanceOfARunIsGoneAtOnceWhenDestroyedAndNotKeptIntoTheNextRun) {
    using Instance = PerRunInstance<Probe>;
    {
        TestEngine engine;
        EXPECT_FALSE(Instance::Exist());
        Probe& first = Instance::AddToNewObject();
        EXPECT_EQ(first.Object().Name(), "Probe");
        Instance::Register(first);
        EXPECT_TRUE(Instance::IsRegistered(first));
        // Adding a probe to a new object does not register it, so a second one leaves the first in
        // place.
        EXPECT_FALSE(Instance::IsRegistered(Instance::AddToNewObject()));

        const Ref<SceneObject> object = &first.Object();
        Instance::Destroy(false);
        // The registration ends at once, while the object itself lives on to the end of the frame.
        EXPECT_FALSE(Instance::Exist());
        EXPECT_TRUE(object);
        engine.Step();
        EXPECT_FALSE(object);

        // Left registered on purpose when this engine ends, so the next one would find it if
        // anything were carried over.
        Instance::Register(Instance::AddToNewObject());
    }
    TestEngine engine;
    EXPECT_FALSE(Instance::Exist());
}

TEST(Scene, WithoutFocusNoTimePassesAndQuittingTellsEveryoneWhileAllIsAlive) {
    TestEngine engine;
    engine.Build(kFamily);
    engine.Step();
    Journal::Take();
    const double before = Time::Now(EClock::Unscaled);

    engine.SetFocus(false);
    engine.Advance(1);
    // A whole second without focus brings no update and moves not even the unscaled clock.
    EXPECT_THAT(Journal::Take(), ElementsAre("A:blur", "B:blur"));
    EXPECT_EQ(Time::Now(EClock::Unscaled), before);
    engine.SetFocus(true);
    EXPECT_THAT(Journal::Take(), Contains("B:focus"));

    engine.Restart();
    // Each probe still sees the other, so all are told to quit before the first is destroyed.
    EXPECT_THAT(engine.Infos(), testing::IsSupersetOf({"A:quit with other alive", "B:quit with other alive"}));
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
    EXPECT_THAT(Journal::Take(), IsEmpty()) << "nothing is left over from the last run";
}

TEST(Scene, ALongFrameIsClamped) {
    TestEngine engine;
    engine.Step(30);
    // The frame asks for 30 seconds, but the game clock moves by less than half of one.
    EXPECT_LT(Time::Now(), 0.5);
}

TEST(Transform, ReparentingKeepsThePoseThatIsAskedFor) {
    TestEngine engine;
    SceneObject& parent = engine.Build(R"({"position": [10, 0], "rotation": 90, "scale": 2})");
    SceneObject& child = engine.Build(R"({"position": [10, 4]})");

    child.SetParent(&parent, EKeep::WorldPose);
    // The child lies (0, 4) from its parent. Turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-4);
    EXPECT_EQ(child.LocalScale(), Vec3{0.5f});
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 4, 0)), 1e-4);
    // Without a parent the local pose is the world pose, so the child jumps to (2, 0, 0).
    child.SetParent(nullptr, EKeep::LocalPose);
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-4);
}

TEST(Transform, RectanglesFollowTheirAnchorsAtOnce) {
    TestEngine engine;
    SceneObject& panel = engine.Build(R"({"rect": {"size": [200, 100]}, "children": [
        {"name": "Corner", "rect": {"anchor": "topRight", "pivot": 1, "position": [-5, -5], "size": 20}},
        {"name": "Bar", "rect": {"anchor": "stretchBottom", "pivot": [0.5, 0], "size": [0, 10], "margin": [10, 0, 30, 0]}}]})");
    // The panel is centred on the origin, so its top right is (100, 50). The offset of -5 puts the
    // corner's own top right at (95, 45), and its size of 20 does the rest.
    EXPECT_EQ(panel.Find("Corner")->WorldRect(), (Rect{{75, 25}, {95, 45}}));

    panel.SetSize({400, 300});
    EXPECT_EQ(panel.Find("Corner")->WorldRect(), (Rect{{175, 125}, {195, 145}}));
    // The bar spans -200 to 200 less margins of 10 and 30, and rises 10 from the bottom edge at
    // -150.
    EXPECT_EQ(panel.Find("Bar")->WorldRect(), (Rect{{-190, -150}, {170, -140}}));
    panel.Find("Corner")->SetLocalPosition({0, 0, 0});
    // Local zero is the panel's centre, which lies (-200, -150) from the anchor at its top right.
    EXPECT_EQ(panel.Find("Corner")->AnchoredPosition(), Vec2(-200, -150));
}

TEST(Event, ListenersMayChangeTheListAndRaiseDuringARaise) {
    Event<int> event;
    Tracked first, second, late;
    auto mortal = std::make_unique<Tracked>();
    std::vector<std::string> calls;
    const auto note = [&](const char* a_who) {
        return [&calls, a_who](int a_round) { calls.push_back(a_who + std::to_string(a_round)); };
    };
    event.Subscribe(first, [&](int a_round) {
        note("first")(a_round);
        // The listener removes itself while its function is still running, so the event must keep
        // that function alive until it returns.
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe(late, note("late"));
        mortal.reset();
        event.Raise(2);
    });
    event.Subscribe(second, note("second"));
    event.Subscribe(*mortal, note("mortal"));

    event.Raise(1);
    event.Raise(3);
    // Round one goes by the list as it stood at the start: second is still called and late is not,
    // but mortal is skipped because it is gone. The inner round two sees the new list and reaches
    // late alone.
    EXPECT_THAT(calls, ElementsAre("first1", "late2", "second1", "late3"));
}

TEST(Random, KeepsToItsBoundsAndRepeatsWithTheSeed) {
    TestEngine engine;
    const auto draw = [] {
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw();
    // The lower bound can be drawn and the upper cannot, so Range(-1, 2) gives -1, 0 or 1. An
    // empty range gives its lower bound.
    EXPECT_EQ(std::ranges::min(numbers), -1);
    EXPECT_EQ(std::ranges::max(numbers), 1);
    EXPECT_EQ(Random::Range(4, 4), 4);
    engine.Restart();
    EXPECT_EQ(draw(), numbers);
}

}  // namespace
}  // namespace Testing
