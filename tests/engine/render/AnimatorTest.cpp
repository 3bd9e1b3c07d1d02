/*
 * Plays animations written as JSON on small objects and checks pose, state name and collected
 * errors after a set amount of engine time. The fixture builds a toy with two children; its tests
 * set triggers, let PlayFor run the frames and compare the children with the pose they were built
 * in, which a state must give back when it ends or is cut short. Two further suites use engines of
 * their own, for keys that hold still and for faulty files.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Animation : public ::testing::Test {
protected:
    Animation() {
        // Position keys add to the rest pose and scale keys multiply it: Body rests at y 1 with
        // scale 2, so [0, 8] means y 9 and a scale key of 5 means 10. Pop gives no length and ends
        // with its last key, at 1 second.
        m_engine.WriteAsset("Animations/Toy.json", R"({"default": "Idle", "states": {
            "Idle": {"loop": true, "tracks": [{"path": "Body", "ease": "Linear", "position": [[0, 0], [1, [0, 8]]]}]},
            "Pop": {"tracks": [
                {"path": "Body", "scale": [[0, 1], [1, [5, 1], "InQuad"]], "rotation": [[0, 90]], "alpha": [[0, 0.25]],
                 "sprite": [[0, "Ball[Face]"], [0.4, "Ball[FaceBlink]"]]},
                {"path": "Spark", "active": [[0, true]]}]},
            "Open": {"unscaled": true, "length": 0.5, "next": "Opened"},
            "Opened": {"hold": true, "tracks": [{"path": "Body", "color": [[0, "#ffffff"], [0.1, "#ff0000"]]}]}}})");
        m_toy = m_engine.Build(R"({"Animator": {"controller": "Toy"}, "children": [
            {"name": "Body", "position": [1, 1], "scale": 2, "SpriteRenderer": {}},
            {"name": "Spark", "active": false}]})");
        m_animator = m_toy->Get<Animator>();
        m_body = m_toy->Find("Body");
        m_renderer = m_body->Get<SpriteRenderer>();
    }

    /// A state shows its first pose in the frame that starts it, and moves from the next one on.
    void PlayFor(double a_seconds) {
        m_engine.Step();
        m_engine.Advance(a_seconds);
    }

    // Covers what the Toy states can change, at the values the fixture builds. A state that keys
    // something new needs a line here, or its leftovers go unnoticed.
    void ExpectAtRest() {
        EXPECT_EQ(m_body->LocalPosition(), (Vec3{1, 1, 0}));
        EXPECT_EQ(m_body->LocalScale(), Vec3{2});
        EXPECT_EQ(m_body->LocalRotation(), kNoRotation);
        EXPECT_EQ(m_renderer->GetColor(), Color{});
        EXPECT_EQ(m_renderer->GetSprite(), nullptr);
        EXPECT_FALSE(m_toy->Find("Spark")->IsActiveSelf());
    }

    TestEngine m_engine;
    Ref<SceneObject> m_toy;
    Ref<SceneObject> m_body;
    Ref<Animator> m_animator;
    Ref<SpriteRenderer> m_renderer;
};

TEST_F(Animation, TheDefaultStateLoopsAroundTheRestPose) {
    // Ten whole loops and a quarter: the linear offset is 8 * 0.25 = 2, on top of the resting y of
    // 1.
    PlayFor(10.25);
    EXPECT_NEAR(m_body->LocalPosition().y, 3, 0.01);
}

TEST_F(Animation, ATriggerPlaysItsStateAndThenTheDefaultReturns) {
    PlayFor(0.5);
    m_animator->SetTrigger("Pop");
    PlayFor(0.5);
    EXPECT_EQ(m_body->LocalPosition().y, 1);
    // InQuad at half time gives 0.25, so the key is 1 + 4 * 0.25 = 2, times the resting scale of
    // 2.
    EXPECT_NEAR(m_body->LocalScale().x, 4, 0.01);
    EXPECT_NEAR((m_body->LocalRotation() * Vec3{1, 0, 0}).y, 1, 0.01);
    EXPECT_EQ(m_renderer->Alpha(), 0.25f);
    EXPECT_EQ(m_renderer->GetSprite()->address, "Ball[FaceBlink]");
    EXPECT_TRUE(m_toy->Find("Spark")->IsActiveSelf());

    // Half a second of Pop is left, so 0.6 is enough. Idle starts with an offset of 0, so its
    // first pose equals the rest pose.
    ASSERT_TRUE(m_engine.AdvanceUntil([&] { return m_animator->StateName() == "Idle"; }, 0.6));
    ExpectAtRest();
}

TEST_F(Animation, ComesBackCleanAfterBeingCutShort) {
    m_animator->SetTrigger("Pop");
    PlayFor(0.3);
    // Body is scaled, turned and faded at this moment. If the restart took that for the rest pose,
    // the check below would fail.
    m_animator->SetTrigger("Pop");
    PlayFor(0.3);
    m_toy->SetActive(false);
    ExpectAtRest();

    m_toy->SetActive(true);
    EXPECT_EQ(m_animator->StateName(), "Idle");
    PlayFor(0.3);
    m_animator->SetEnabled(false);
    m_animator->SetTrigger("Pop");
    PlayFor(0.3);
    ExpectAtRest();
}

TEST_F(Animation, OnlyAnUnscaledStateRunsInAPauseAndAHeldOneStays) {
    Time::SetScale(0);
    m_animator->SetTrigger("Open");
    // Open counts unscaled time, so its 0.5 seconds pass and Opened follows. Opened counts scaled
    // time, which stands still, and stays on its first key, white.
    PlayFor(1);
    EXPECT_EQ(m_animator->StateName(), "Opened");
    EXPECT_EQ(m_renderer->GetColor(), Color{});

    Time::SetScale(1);
    PlayFor(1);
    EXPECT_EQ(m_renderer->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(Animation, AHeldPoseThatAnotherHandChangesStaysChangedAndStopsADebugBuild) {
    m_animator->SetTrigger("Opened");
    PlayFor(1);
    ASSERT_EQ(m_renderer->GetColor(), (Color{1, 0, 0, 1}));
    const Color blue{0, 0, 1, 1};
    // The last key lies at 0.1 seconds, so the held state has nothing new to show that would write
    // over the blue.
    m_renderer->SetColor(blue);
#ifdef NDEBUG
    PlayFor(1);
    EXPECT_EQ(m_renderer->GetColor(), blue);
#else
    // The step dies in a child process, which leaves this one running. The parentheses are escaped
    // because the text is a regular expression.
    EXPECT_DEATH(m_engine.Step(),
                 "holds a pose of its state \"Opened\", but \"Body\" shows color "
                 "\\(0, 0, 1, 1\\) where the keys give \\(1, 0, 0, 1\\)");
#endif
}

TEST_F(Animation, ALostChildOrAnUnknownTriggerIsAnErrorAndNoCrash) {
    PlayFor(0.1);
    m_body->DestroyNow();
    PlayFor(0.1);
    m_animator->SetTrigger("Dance");
    m_animator->SetTrigger("Idle");
    PlayFor(3);
    // Matches exactly in number and order: the missing Body is reported once, although Idle loops
    // for three seconds.
    EXPECT_THAT(m_engine.Errors(), ElementsAre(HasSubstr("Dance"), AllOf(HasSubstr("Toy.json"), HasSubstr("Body"))));
}

/// An animator shows nothing anew while its keys hold still, so a pose that some other hand changed stays changed until
/// the next key; these cases find each key shown in its frame all the same.
TEST(AnimationStill, EveryKeyShowsInItsFrameAfterKeysThatHoldStillAndAfterARestWithoutAState) {
    TestEngine engine;
    engine.WriteAsset("Animations/Blink.json", R"({"states": {
        "Blink": {"loop": true, "length": 1, "tracks": [{
            "sprite": [[0, "Ball[Face]"], [0.5, "Ball[FaceBlink]"], [0.6, "Ball[Face]"]],
            "position": [[0.2, [0, 0]], [0.3, [0, 0]], [0.4, [0, 1]]], "ease": "Linear"}]}}})");
    const Ref<SceneObject> toy = engine.Build(R"({"Animator": {"controller": "Blink"}, "SpriteRenderer": {}})");
    const Ref<Animator> animator = toy->Get<Animator>();
    const Ref<SpriteRenderer> renderer = toy->Get<SpriteRenderer>();
    engine.Advance(1);
    animator->SetTrigger("Blink");
    engine.Step();

    struct Seen {
        double at;  ///< Seconds into the state.
        std::string_view sprite;
        float y;
    };
    double played = 0;
    // Linear from 0.3 to 0.4 gives y 0.5 at 0.35. At 1.1 the second round is 0.1 old, before the
    // first position key, and shows that key's value of 0.
    for (const Seen& seen : {Seen{0.1, "Ball[Face]", 0}, Seen{0.35, "Ball[Face]", 0.5f}, Seen{0.45, "Ball[Face]", 1},
                             Seen{0.55, "Ball[FaceBlink]", 1}, Seen{0.7, "Ball[Face]", 1}, Seen{1.1, "Ball[Face]", 0},
                             Seen{1.35, "Ball[Face]", 0.5f}}) {
        engine.Advance(seen.at - played);
        played = seen.at;
        ASSERT_NE(renderer->GetSprite(), nullptr) << seen.at;
        EXPECT_EQ(renderer->GetSprite()->address, seen.sprite) << seen.at;
        EXPECT_NEAR(toy->LocalPosition().y, seen.y, 0.1) << seen.at;
    }
}

TEST(AnimationData, AFaultIsOneErrorThatNamesTheFile) {
    // In turn: a default and a next that name no state, keys whose times run backwards, a key
    // without a value, and a track without a path that switches its own object.
    for (const std::string_view faulty : {
             R"({"default": "Gone", "states": {}})",
             R"({"states": {"A": {"next": "Gone"}}})",
             R"({"states": {"A": {"tracks": [{"alpha": [[1, 0], [0, 1]]}]}}})",
             R"({"states": {"A": {"tracks": [{"alpha": [[1]]}]}}})",
             R"({"states": {"A": {"tracks": [{"active": [[0, false]]}]}}})",
         }) {
        TestEngine engine;
        engine.WriteAsset("Animations/Odd.json", faulty);
        engine.WriteAsset("Templates/Odd.json", R"({"Animator": {"controller": "Odd"}})");
        EXPECT_EQ(Assets::Instantiate("Odd"), nullptr) << faulty;
        EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("Animations/Odd.json"))) << faulty;
    }
}

}  // namespace
}  // namespace Testing
