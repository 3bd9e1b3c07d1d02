/*
 * Checks small scene behaviours by building objects from JSON templates, driving them with taps,
 * drags and stepped time, and reading the text, rotation, active flag or event calls that result.
 * Several waits end just short of a limit or just past it, so a changed default can tip a check.
 * Rotations are compared as degrees about Z through one helper.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/Utils/Behaviours/ClickListener.h"
#include "toolkit/Scripts/Utils/Behaviours/DoubleClickListener.h"
#include "toolkit/Scripts/Utils/Behaviours/DragRotateTag.h"
#include "toolkit/Scripts/Utils/Behaviours/TeamTag.h"

namespace Tavrik {
namespace {

using namespace Engine;

// Meant for turns about Z alone; the angle comes back between -180 and 180, positive
// anticlockwise.
float DegreesAboutZ(const SceneObject& a_object) {
    return glm::degrees(glm::roll(a_object.Rotation()));
}

using BehavioursTest = ToolkitTest;

TEST_F(BehavioursTest, ADoubleClickIsAClickSoonAfterOneThatDidNotFire) {
    SceneObject& target = m_engine.Build(
        R"({"rect": {"size": 300}, "Image": {"touchable": true}, "ClickListener": {}, "DoubleClickListener": {}})",
        &BuildScreen());
    std::string heard;
    target.Get<ClickListener>()->EventOnClick.Subscribe(m_listener, [&] { heard += '.'; });
    target.Get<DoubleClickListener>()->EventDoubleClick.Subscribe(m_listener, [&] { heard += '!'; });
    // Tap 2 comes 0.7 after the first, too late; tap 3 comes 0.2 later and fires. Tap 4 follows at
    // 0.1, but tap 3 is spent, so it opens a new pair, which tap 5 closes at 0.3.
    for (const double gap : {0.0, 0.7, 0.2, 0.1, 0.3}) {
        m_engine.Advance(gap);
        Tap(target);
    }
    EXPECT_EQ(heard, "...!..!");
}

TEST_F(BehavioursTest, AnEffectsObjectGoesOffAfterItsPlayCountedFromTheLastEnable) {
    SceneObject& effect = m_engine.Build(R"({"ParticleSystem": {"burst": 1, "life": 2, "simulationSpeed": 2},
                                             "DestroyOrDisableAfterPlay": {"PS": ".", "Delay": 0.5}})");
    // A life of 2 at double speed plays for 1 second, and the delay makes 1.5. Switching off and
    // on starts the count again: from there the object is still active at 1.4 and inactive at 1.6.
    m_engine.Advance(1);
    effect.SetActive(false);
    effect.SetActive(true);
    m_engine.Advance(1.4);
    EXPECT_TRUE(effect.IsActive());
    m_engine.Advance(0.2);
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(BehavioursTest, ADragOnTheHeroTurnsItAndRunsOutWhileATapDoesNot) {
    SceneObject& screen = BuildScreen();
    SceneObject& hero = m_engine.Build(R"({"BoxCollider": {"size": 2}})");
    auto& tag = Build<DragRotateTag>(
        R"({"rect": {"anchor": "stretch"}, "Image": {"touchable": true}, "DragRotateTag": {"RotationAxis": [0, 0, 1]}})",
        &screen);
    tag.SetHeroVisual(&hero);
    int taps = 0;
    tag.OnPointerUpEvent = [&] { ++taps; };
    const auto at = [](float a_x) { return Vec2{Camera::Main()->WorldToScreen({a_x, 0, 0})}; };

    // The hero's box reaches from -1 to 1, so a tap at 2 misses it and is not counted.
    m_engine.Tap(at(2));
    m_engine.Press(at(0));
    m_engine.MoveTo(at(0.5f));
    m_engine.Release(at(0.5f));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(DegreesAboutZ(hero), 0);

    m_engine.Press(at(0));
    m_engine.MoveTo(at(1.5f));
    EXPECT_NEAR(DegreesAboutZ(hero), -5, 0.01);
    m_engine.Release(at(1.5f));
    // The turn runs on after the release, from -5 to about -50.
    m_engine.Advance(3);
    EXPECT_NEAR(DegreesAboutZ(hero), -50, 0.1);
    EXPECT_EQ(taps, 1);
}

TEST_F(BehavioursTest, TurningStopsWithTheGameUnlessItIgnoresTheTimeScale) {
    const SceneObject& scaled = m_engine.Build(R"({"Rotate": {"RotateSpeed": [0, 0, 90]}})");
    const SceneObject& unscaled = m_engine.Build(R"({"Rotate": {"RotateSpeed": [0, 0, 90], "ignoreTimescale": true},
                                                     "RotateOnStart": {"Angles": [0, 0, -30]}})");
    m_engine.Advance(0.5);
    Time::SetScale(0);
    m_engine.Advance(0.5);
    // 90 degrees a second for half a second gives 45; the unscaled one turns for the whole second,
    // 90, less the 30 of its start.
    EXPECT_NEAR(DegreesAboutZ(scaled), 45, 0.1);
    EXPECT_NEAR(DegreesAboutZ(unscaled), 60, 0.1);
}

TEST_F(BehavioursTest, TheFrameRateShowsInTheColourOfItsQuality) {
    const auto& label = Build<Label>(R"({"Label": {}, "FPSDisplay": {}})");
    for (const auto& [rate, green] : {std::pair{64, 1.0f}, {16, 0.9215686f}}) {
        // Runs one frame beyond half a second: 33 frames at 64, 9 at 16. Both rates are powers of
        // two, so the frame lengths are exact.
        for (int frame = 0; frame <= rate / 2; ++frame) m_engine.Step(1.0 / rate);
        EXPECT_EQ(label.Text(), fmt::format("{} FPS", rate));
        EXPECT_EQ(label.GetColor().g, green);
    }
}

TEST_F(BehavioursTest, EveryPairOfListedCollidersIgnoresEachOther) {
    const SceneObject& group = m_engine.Build(R"({"IgnoreCollisions2D": {"IgnoreUs": ["A", null, "C"]}, "children": [
        {"name": "A", "BoxCollider": {}}, {"name": "B", "BoxCollider": {}}, {"name": "C", "BoxCollider": {}}]})");
    const auto collider = [&](int a_index) { return group.Child(a_index).Get<Collider>(); };
    // The null between A and C must not break the pairing; B is not listed.
    EXPECT_TRUE(collider(2)->Ignores(*collider(0)));
    EXPECT_FALSE(collider(1)->Ignores(*collider(0)));
}

TEST_F(BehavioursTest, EnmityNeedNotBeMutual) {
    using namespace TeamTagStatics;
    SceneObject* choosy = &m_engine.Build(R"({"TeamTag": {"teamId": 1, "enemyId": 3}})");
    SceneObject* other = &m_engine.Build(R"({"TeamTag": {"teamId": 2}})");
    EXPECT_FALSE(IsEnemyTeam(choosy, other));
    // The other object names no enemyId and takes team 1 for an enemy, while choosy names 3 and so
    // spares team 2.
    EXPECT_TRUE(IsEnemyTeam(other, choosy->Get<TeamTag>()));
    EXPECT_FALSE(IsEnemyTeam(other, &SceneObject::Create("Untagged")));
    SetTeamTag(other, choosy);
    EXPECT_TRUE(IsFriendlyTeam(other, choosy));
}

TEST_F(BehavioursTest, AnObjectFacesAsTheCameraDoesWhateverItsParent) {
    BuildScreen();
    const SceneObject& parent = m_engine.Build(R"({"rotation": 70, "children": [{"FaceToCamera": {}}]})");
    Camera::Main()->Object().Rotate({0, 0, 20}, ESpace::World);
    m_engine.Step();
    // The parent's 70 degrees must not show, only the camera's 20.
    EXPECT_NEAR(DegreesAboutZ(parent.Child(0)), 20, 0.01);
}

}  // namespace
}  // namespace Tavrik
