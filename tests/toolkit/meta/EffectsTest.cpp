/*
 * Checks timed and instant effects, from their text form up to the skills that start them. A test
 * activates an effect by id, and the controller applies it to its attribute sets on a later tick,
 * undoing it when its time is up or it is removed. The fixture's listeners record additions as
 * "+id" and removals as "-id", so the order of events can be compared along with the hero's
 * health. Time passes only through Run, in fixed ticks.
 */
#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/Attributes/Effects/EffectObjectBase.h"
#include "toolkit/Scripts/General/Attributes/Effects/ModifierText.h"
#include "toolkit/Scripts/General/Attributes/Skills/ASkill.h"
#include "toolkit/Scripts/General/Configs.h"

namespace Tavrik {
namespace {

using namespace Engine;

/// Exact in binary, so that durations end on the frame.
constexpr double kTick = 0.25;

// A payload line reads attribute, type and value. Without a duration an effect is instant and is
// not undone. The last two lines of "buff" change nothing, so it adds 5 in total.
constexpr std::string_view kEffects = R"({"allEffects": [
    {"id": "buff", "duration": 3, "payload": ["1|ADD|5", "-1|ADD|5", "nonsense"]},
    {"id": "heal", "payload": ["1|ADD|5"]},
    {"id": "zero", "duration": 0.25, "payload": ["1|MULTIPLY|0"]},
    {"id": "giant", "type": "ATTRIBUTE_MAX_VALUE_MODIFIER", "duration": 1, "payload": ["1|MULTIPLY|2"]},
    {"id": "blast", "type": "SPAWN_OBJECT", "payload": ["Blast"]},
    {"id": "nothing", "type": "PLACEHOLDER_3", "duration": 1}]})";

class Blast final : public EffectObjectBase {
public:
    using EffectObjectBase::m_instigator;
};

// Lets the engine build a Blast from the template's JSON by name.
ENGINE_COMPONENT(Blast);

class EffectsTest : public MetaTest {
protected:
    EffectsTest() {
        m_effects.e_onEffectAdd.Subscribe(m_listener,
                                          [this](AEffect& a_effect) { m_events.push_back("+" + a_effect.Id()); });
        m_effects.e_onEffectRemove.Subscribe(m_listener,
                                             [this](AEffect& a_effect) { m_events.push_back("-" + a_effect.Id()); });
    }

    AttributeSet& NewHero() {
        auto& hero = Build<AttributeSet>(R"({"position": [3, 4], "AttributeSet": {}})");
        hero.AddAttribute({1, 0, 100, 10});
        return hero;
    }

    EffectsController& NewSide(AttributeSet& a_set) {
        auto& side = Build<EffectsController>(R"({"active": false, "EffectsController": {}})");
        // The set is passed twice but served once: "heal" adds 5, not 10.
        side.BeginPlay(Config<EffectsConfig>(kEffects), {a_set, a_set});
        return side;
    }

    void Activate(std::string_view a_id) { m_effects.ActivateEffect(m_hero.Object(), a_id); }
    float Health() const { return m_hero.GetAttributeValue(1); }

    void Run(double a_seconds = kTick) {
        // Rounds to whole ticks, so the time given should be a multiple of kTick.
        for (auto ticks = std::lround(a_seconds / kTick); ticks > 0; --ticks) m_engine.Step(kTick);
    }

    // The hero must be declared before the controller, which is built from it.
    AttributeSet& m_hero = NewHero();
    EffectsController& m_effects = NewSide(m_hero);
    std::vector<std::string> m_events;
};

TEST(ModifierTextTest, ReadsWhatItCanAndGivesTheDefaultForTheRest) {
    using enum EModifierType;
    using Flag = EPayloadFlags;
    // The type may be a number, 3 being SET, and so may a flag, where 6 stands for CRIT and FIRE
    // together. Unknown and empty flags are skipped. A fifth part costs the flags but not the
    // modifier, while a bad attribute, type or value gives the default one.
    const std::pair<const char*, AttributeModifier> cases[] = {
        {"1|ADD|-5", {1, ADD, -5}},
        {"2|MULTIPLY|1.5|CLAMP, ROUND", {2, MULTIPLY, 1.5f, Flag::CLAMP | Flag::ROUND}},
        {"3|3|0|BOGUS,OVERFLOW,,6", {3, SET, 0, Flag::OVERFLOW | Flag::CRIT | Flag::FIRE}},
        {"4|ADD|2|CLAMP|X", {4, ADD, 2}},
        {"", {}},
        {"1|ADD", {}},
        {"1.5|ADD|1", {}},
        {"1|add|1", {}},
        {"1|ADD|1,5", {}},
        {"1|ADD|nan", {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ModifierText::Read(text), expected) << text;
}

TEST_F(EffectsTest, TimedEffectIsProlongedByASecondActivationAndThenUndone) {
    Activate("buff");
    // Activation alone changes nothing yet; the value moves on the next tick.
    EXPECT_EQ(Health(), 10);
    Run(1);
    Activate("buff");
    // The second activation adds its 3 seconds to the first, so the effect ends at 6. At 5.75 it
    // still holds, with 15 and not 20 because it does not stack, and one more tick undoes it.
    Run(5 - kTick);
    EXPECT_EQ(Health(), 15);
    Run();
    EXPECT_EQ(Health(), 10);
    EXPECT_THAT(m_events, ElementsAre("+buff", "+buff", "-buff"));
}

TEST_F(EffectsTest, InstantEffectsStayAndUnknownOnesDoNothing) {
    // The last three ids raise neither an event nor an error.
    for (const char* id : {"heal", "heal", "nothing", "unknown", ""}) Activate(id);
    Run(2);
    EXPECT_EQ(Health(), 20);
    EXPECT_THAT(m_events, ElementsAre("+heal", "+heal"));
}

TEST_F(EffectsTest, EffectIsRemovedByIdAtTheNextTickButNotByTheEndOfPlay) {
    Activate("giant");
    Activate("buff");
    Run();
    m_effects.RemoveEffectById("giant");
    // The effect stays until the next tick, so a second request still finds it and logs no error,
    // and the maximum is still doubled.
    m_effects.RemoveEffectById("giant");
    EXPECT_EQ(m_hero.GetAttribute(1).maxValue, 200);
    Run();
    // Ending play drops the running effects without undoing them: the value stays at 15, and
    // "buff" can no longer be found.
    m_effects.EndPlay();
    Run(5);
    EXPECT_EQ(m_hero.GetAttribute(1), (Attribute{1, 0, 100, 15}));
    EXPECT_THAT(m_events, ElementsAre("+giant", "+buff", "-giant"));
    m_effects.RemoveEffectById("buff");
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to remove effect with id: buff -> There is no such effect!"));
}

TEST_F(EffectsTest, EffectIsUndoneOnlyWhereItWasAppliedAndIsStillServed) {
    AttributeSet& leaver = NewHero();
    AttributeSet& joiner = NewHero();
    AttributeSet& fallen = NewHero();
    m_effects.AddNewSet(leaver);
    m_effects.AddNewSet(fallen);
    Activate("buff");
    Run();
    // The leaver has the 5 points but is no longer served when the effect ends, so it keeps them.
    // The joiner came after they were given, so nothing may be taken from it.
    m_effects.RemoveSetFromList(leaver);
    m_effects.AddNewSet(joiner);
    fallen.Object().Destroy();
    Run(3);
    EXPECT_EQ(Health(), 10);
    EXPECT_EQ(leaver.GetAttributeValue(1), 15);
    EXPECT_EQ(joiner.GetAttributeValue(1), 10);
}

TEST_F(EffectsTest, EffectKeepsItsDurationWithoutAnySet) {
    m_effects.RemoveSetFromList(m_hero);
    Activate("buff");
    Run(1);
    ASSERT_TRUE(m_effects.GetEffect("buff"));
    EXPECT_EQ(m_effects.GetEffect("buff")->RemainedDuration, 2);
}

TEST_F(EffectsTest, FactorOfZeroIsRefusedBothWays) {
    constexpr std::string_view kRefused = "Multiply attribute bu 0 is not allowed yet:)";
    Activate("zero");
    Run();
    EXPECT_EQ(Health(), 10);
    // The first error comes from applying the effect and the other two from undoing it, since 0
    // has no inverse. Both happen within one tick.
    EXPECT_THAT(TakeErrors(), ElementsAre(kRefused, "Multiply value is 0!", kRefused));
}

TEST_F(EffectsTest, ListenersMayStartAndRemoveEffectsAndEndPlay) {
    m_effects.e_onEffectAdd.Subscribe(m_listener, [&](AEffect& a_effect) {
        if (a_effect.Id() == "giant") Activate("buff");
        if (a_effect.Id() == "heal") m_effects.EndPlay();
    });
    m_effects.e_onEffectRemove.Subscribe(m_listener, [&](AEffect& a_effect) {
        // Returning here means that "heal" and "buff" are started only by the removal of "buff".
        // The "heal" listener then ends play, so the last activation raises no event.
        if (a_effect.Id() == "giant") return m_effects.RemoveEffectById("buff");
        Activate("heal");
        Activate("buff");
    });
    Activate("giant");
    Run(2);
    EXPECT_THAT(m_events, ElementsAre("+giant", "+buff", "-giant", "-buff", "+heal"));
    EXPECT_EQ(Health(), 15);
}

TEST_F(EffectsTest, SpawnAppearsUnturnedWhereTheInstigatorStoodEvenIfThatIsGone) {
    WriteTemplate("Blast", R"({"rotation": 90, "Blast": {}})");
    Activate("blast");
    EXPECT_FALSE(Scenes::Find<Blast>());
    Run();
    Blast* blast = Scenes::Find<Blast>();
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->Object().Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(blast->Object().Rotation(), kNoRotation);
    EXPECT_EQ(blast->m_instigator.Get(), &m_hero.Object());
    // Releases the first blast so that the final search has to find the second one.
    EXPECT_TRUE(Assets::ReleaseInstance(*blast));

    Activate("blast");
    // The hero is destroyed between activation and spawning, and the blast must still appear.
    m_hero.Object().DestroyNow();
    Run();
    EXPECT_TRUE(Scenes::Find<Blast>());
}

TEST_F(EffectsTest, SkillAffectsBothSidesAndCoolsDown) {
    const auto skills = Config<SkillsConfig>(R"({"data": [
        {"id": "roar", "cooldown": 4, "allyEffects": ["heal", "giant"], "enemyEffects": ["buff"]}, null, {"id": "roar"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicates consumable info in config! roar"));
    // No skill can be made until the configuration object exists, which the next line creates.
    EXPECT_FALSE(SkillStatics::GetSkillImplementation("roar", skills));
    Configs::I();

    EffectsController& enemies = NewSide(NewHero());
    ASkill roar = SkillStatics::GetSkillImplementation("roar", skills).value();
    roar.Use(m_hero.Object(), &m_effects, &enemies);
    roar.Update(3);
    EXPECT_EQ(roar.CooldownRemainedPercent(), 0.25f);
    // One of the 4 seconds is still left, hence the 0.25 above, yet this use takes effect and
    // starts the cooldown afresh. The enemy side may be null.
    roar.Use(m_hero.Object(), &m_effects, nullptr);
    EXPECT_EQ(roar.RemainedCooldown(), 4);
    Run();
    EXPECT_THAT(m_events, ElementsAre("+heal", "+giant", "+heal", "+giant"));
    EXPECT_TRUE(enemies.GetEffect("buff"));

    // An id missing from the configuration still gives a skill, one with no cooldown left.
    EXPECT_EQ(SkillStatics::GetSkillImplementation("unknown", skills).value().CooldownRemainedPercent(), 0);
}

TEST_F(EffectsTest, OfTwoEffectsWithOneIdTheFirstWins) {
    const auto config = Config<EffectsConfig>(R"({"allEffects": [{"id": "a", "duration": 1}, {"id": "a"}]})");
    EXPECT_EQ(config.Get("a")->duration, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicated effect id in config! a"));
}

}  // namespace
}  // namespace Tavrik
