/*
 * Checks point and ray queries, triggers and falling bodies in small scenes built from JSON.
 * Queries are asked directly after a change, while triggers and bodies need the engine to step
 * before there is anything to see. The expected positions follow from the sizes in the JSON, so a
 * changed size means working out the numbers again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "tests/support/TestEngine.h"

using namespace Engine;

namespace {

class PhysicsTest : public testing::Test {
protected:
    static std::string NameAt(Vec2 a_point, Physics::Mask a_mask = Physics::kAllLayers) {
        const Collider* found = Physics::OverlapPoint(a_point, a_mask);
        return found ? found->Object().Name() : "";
    }

    /// Its top is at 0.
    SceneObject& Floor() {
        return engine.Build(
            R"({"position": [0, -0.5], "Rigidbody": {"static": true}, "BoxCollider": {"size": [20, 1]}})");
    }

    SceneObject& Crate(float a_x, float a_y) {
        // Doubled braces stand for single ones in a fmt pattern. The child box of size 3 reaches
        // beyond the crate on all sides, so a stack could not keep its pitch if the child pushed
        // its neighbours.
        return engine.Build(fmt::format(
            R"({{"position": [{}, {}], "Rigidbody": {{"lockX": true}}, "BoxCollider": {{"size": [2.4, 1.585]}},
                "children": [{{"BoxCollider": {{"size": 3}}}}]}})",
            a_x, a_y));
    }

    Testing::TestEngine engine;
};

TEST_F(PhysicsTest, PointQueriesSeeLayersShapesAndThePresentPose) {
    SceneObject& shelf =
        engine.Build(R"({"name": "Shelf", "layer": "Shelf", "BoxCollider": {"size": [4, 1]}, "children": [
        {"name": "Left", "layer": "Food", "position": [-0.4, 0], "CircleCollider": {}},
        {"name": "Right", "layer": "Food", "CircleCollider": {"offset": [0.4, 0]}}]})");
    const Physics::Mask food = Physics::LayerMask("Food");
    // This point is 0.35 from the centre of Left and 0.45 from that of Right, and the nearer one
    // has to win.
    EXPECT_EQ(NameAt({-0.05f, 0}, food), "Left");
    EXPECT_EQ(NameAt({0.05f, 0}, food), "Right");
    // The point is about 0.64 from the centre of Right, though only 0.45 along each axis. A test
    // against the circle's bounding box could take it for a hit.
    EXPECT_EQ(NameAt({0.85f, 0.45f}, food), "");
    EXPECT_EQ(NameAt({0.4f, 0}, 128), "Shelf");

    // Scaled by 2 and turned by 90 degrees, the shelf of 4 by 1 is 2 wide and 8 high, from 9 to 11
    // in x and from -4 to 4 in y. No step follows, so the queries must use the new pose at once.
    shelf.SetPosition({10, 0, 0});
    shelf.SetLocalScale(Vec3{2});
    shelf.SetLocalRotation(FromEuler({0, 0, 90}));
    EXPECT_EQ(NameAt({10, 3.9f}), "Shelf");
    EXPECT_EQ(NameAt({11.1f, 0}), "");
    EXPECT_NEAR(glm::distance(shelf.Get<Collider>()->Bounds().max, Vec2{11, 4}), 0, 1e-4);

    shelf.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(NameAt({10, 3.9f}), "");
    shelf.SetActive(false);
    // The centre of Right has moved here: its offset of 0.4 is doubled and turned upwards.
    // Switching off the parent must hide the children as well.
    EXPECT_EQ(NameAt({10, 0.8f}), "");
}

TEST_F(PhysicsTest, RayMeetsTheNearestColliderInFrontOfIt) {
    engine.Build(R"({"position": [0, 0, 5], "BoxCollider": {}})");
    SceneObject& near = engine.Build(R"({"position": [0, 0, 2], "BoxCollider": {}})");
    engine.Build(R"({"position": [0, 0, -1], "BoxCollider": {}})");
    // A ray without settings starts at the origin and runs towards positive z, so the box at -1
    // lies behind it.
    EXPECT_EQ(Physics::Raycast({}), &near);
    EXPECT_EQ(Physics::Raycast({.origin = {2, 0, 0}}), nullptr);
}

TEST_F(PhysicsTest, TriggerReportsEachEntryOnceAndItsListenerMayDestroy) {
    Collider& trigger = *engine.Build(R"({"CircleCollider": {"radius": 1, "trigger": true}})").Get<Collider>();
    SceneObject& visitor = engine.Build(R"({"position": [1.4, 1.4], "BoxCollider": {}})");
    // This box overlaps the trigger from the start and would count as an entry if it were not
    // ignored.
    Physics::IgnoreCollision(trigger, *engine.Build(R"({"BoxCollider": {}})").Get<Collider>());
    int entries = 0;
    trigger.e_onTriggerEnter.Subscribe(trigger, [&] { ++entries; });
    // The visitor enters at 0, stays inside at 0.2 without counting again, leaves at 5 and counts
    // a second time on its return.
    for (const auto& [x, expected] : {std::pair{1.4f, 0}, {0.0f, 1}, {0.2f, 1}, {5.0f, 1}, {0.0f, 2}}) {
        visitor.SetPosition({x, 1.4f, 0});
        engine.Advance(0.1);
        EXPECT_EQ(entries, expected) << x;
    }

    trigger.e_onTriggerEnter.Subscribe(trigger, [&] { trigger.Object().DestroyNow(); });
    // Two colliders arrive at once. The first raises the count to 3 and destroys the trigger,
    // after which the second must not be reported.
    engine.Build(R"({"BoxCollider": {}, "children": [{"BoxCollider": {}}]})");
    engine.Step();
    EXPECT_EQ(entries, 3);
}

TEST_F(PhysicsTest, TallStackKeepsItsPitchAndClosesAGapAtAnyFrameRate) {
    // Crates are 1.585 high, so contacts have to keep a gap of 0.015. Packed face to face, the top
    // one of 19 would sit at 29.32 instead of 29.6, far outside the tolerance of 0.06.
    constexpr float kPitch = 1.6f;
    const auto heightOf = [](std::size_t a_row) { return kPitch * (static_cast<float>(a_row) + 0.5f); };
    Floor();
    std::vector<SceneObject*> stack;
    for (std::size_t row = 0; row < 20; ++row) stack.push_back(&Crate(2, heightOf(row)));

    for (const double frame : {1.0 / 60, 1.0 / 144, 1.0 / 20}) {
        engine.Advance(2);
        // Each round takes out the second crate from below, so 19, 18 and then 17 remain to close
        // the gap.
        stack[1]->SetActive(false);
        stack.erase(stack.begin() + 1);
        for (int i = 0; i * frame < 2; ++i) engine.Step(frame);
        for (std::size_t row = 0; row < stack.size(); ++row) {
            EXPECT_EQ(stack[row]->Position().x, 2);
            EXPECT_NEAR(stack[row]->Position().y, heightOf(row), 0.06) << "row " << row << " at " << frame;
        }
    }
}

TEST_F(PhysicsTest, BodiesFallOnGameTimeAndThroughWhatIsIgnoredOrSwitchedOff) {
    SceneObject& floor = Floor();
    SceneObject& ignored = Crate(-5, 3);
    SceneObject& switchedOff = Crate(0, 3);
    SceneObject& lifted = Crate(5, 3);
    Time::SetScale(0);
    engine.Advance(1);
    EXPECT_EQ(ignored.Position().y, 3);

    Time::SetScale(1);
    // Lets the crates land first, so that ignoring, switching off and lifting have to work on
    // bodies already at rest.
    engine.Advance(3);
    Physics::IgnoreCollision(*ignored.Get<Collider>(), *floor.Get<Collider>());
    switchedOff.Get<Collider>()->SetEnabled(false);
    // Setting the position moves the crate in x although lockX holds it there against the
    // simulation.
    lifted.SetPosition({6, 3, 0});
    engine.Advance(2);
    EXPECT_LT(ignored.Position().y, -5);
    EXPECT_LT(switchedOff.Position().y, -5);
    EXPECT_NEAR(glm::distance(lifted.Position(), Vec3{6, 0.8f, 0}), 0, 0.02);
}

}  // namespace
