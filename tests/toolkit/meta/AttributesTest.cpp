/*
 * Checks the arithmetic of attribute modifiers and the set that applies them. The fixture builds a
 * set holding health, with value 5 between 0 and 10, and tests change it directly, through
 * listeners or by physics contact with a trigger. A modifier passes the pre-change listeners,
 * which may alter it, before it reaches the attribute, and change listeners then receive the
 * result.
 */
#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/Attributes/ApplyAttributeMFsOnTrigger2D.h"
#include "toolkit/Scripts/General/Attributes/AttributeSet.h"

namespace Tavrik {
namespace {

using namespace AttributeModifiersStatics;
using enum EModifierType;
using Flag = EPayloadFlags;

// The order is id, minimum, maximum, current value, as in the expected results below.
constexpr Attribute kHealth{1, 0, 10, 5};

class AttributesTest : public MetaTest {
protected:
    AttributesTest() { m_set.AddAttribute(kHealth); }

    // The collider matters only to the trigger test, where the set has to touch the trap.
    AttributeSet& m_set = Build<AttributeSet>(R"({"AttributeSet": {}, "BoxCollider": {}})");
};

TEST_F(AttributesTest, ModifierClampsTheValueOrWidensItsBounds) {
    struct Case {
        AttributeModifier mf;
        Attribute onValue;
        Attribute onMax;
    };
    int row = 0;
    // With no flag, 5 + 8 = 13 also raises the maximum to 13; OVERFLOW keeps 13 above a maximum of
    // 10, and CLAMP stops at 10. ROUND leaves the sum 5.5 alone but turns the product 7.5 into 8
    // and 2.5 into 2, so halves go to the even number. Applied to the maximum, CLAMP also moves
    // the value to the new maximum, even up from 5 to 18.
    for (const Case& test : {Case{{1, ADD, 8}, {1, 0, 13, 13}, {1, 0, 18, 5}},
                             {{1, ADD, 8, Flag::OVERFLOW}, {1, 0, 10, 13}, {1, 0, 18, 5}},
                             {{1, ADD, 8, Flag::CLAMP}, {1, 0, 10, 10}, {1, 0, 18, 18}},
                             {{1, ADD, -7}, {1, -2, 10, -2}, {1, 0, 3, 5}},
                             {{1, ADD, 0.5f, Flag::ROUND}, {1, 0, 10, 5.5f}, {1, 0, 10, 5}},
                             {{1, SET, -1, Flag::CLAMP}, {1, 0, 10, 0}, {1, 0, -1, -1}},
                             {{1, MULTIPLY, 1.5f, Flag::ROUND}, {1, 0, 10, 8}, {1, 0, 15, 5}},
                             {{1, MULTIPLY, 0.5f, Flag::ROUND | Flag::CRIT}, {1, 0, 10, 2}, {1, 0, 5, 5}}}) {
        SCOPED_TRACE(row++);
        // Puts back the bounds as well as the value, since the previous modifier may have widened
        // them.
        m_set.SetAttribute(kHealth);
        EXPECT_TRUE(m_set.ApplyAttributeModifier(test.mf));
        EXPECT_EQ(m_set.GetAttribute(1), test.onValue);
        m_set.SetAttribute(kHealth);
        EXPECT_TRUE(m_set.ApplyAttributeMaxValueModifier(test.mf));
        EXPECT_EQ(m_set.GetAttribute(1), test.onMax);
    }

    // The minimum lies above the maximum here, and the minimum wins.
    Attribute crossed{1, 7, 3, 5};
    crossed.ClampValue(true, false);
    EXPECT_EQ(crossed.currentValue, 7);
}

TEST_F(AttributesTest, ModifiersCombineAndRevert) {
    using Mf = AttributeModifier;
    EXPECT_EQ(Combine({1, ADD, 2, Flag::FIRE}, {1, ADD, 3, Flag::ICE}), (Mf{1, ADD, 5, Flag::FIRE | Flag::ICE}));
    // The result keeps the type of the first modifier, while the second decides the arithmetic:
    // adding 3 to a factor of 2 gives a factor of 6 only because a factor is involved, and in the
    // next line (1 + 2) * 2 = 6 stays an ADD.
    EXPECT_EQ(Combine({1, MULTIPLY, 2}, {1, ADD, 3}), (Mf{1, MULTIPLY, 6}));
    EXPECT_EQ(Combined({1, ADD, 1}, {{1, ADD, 2}, {1, MULTIPLY, 2}}), (Mf{1, ADD, 6}));
    // One entry for another attribute voids the whole result, whereas a first modifier for
    // attribute -1 comes back unchanged.
    EXPECT_EQ(Combined({1, ADD, 1}, {{2, ADD, 2}, {1, ADD, 2}}), Mf{});
    EXPECT_EQ(Combined({-1, ADD, 1}, {{1, ADD, 2}}), (Mf{-1, ADD, 1}));
    EXPECT_EQ(Combine({1, ADD, 2}, {1, SET, 3}), Mf{});

    EXPECT_EQ(Revert({1, ADD, 4, Flag::CLAMP}), (Mf{1, ADD, -4, Flag::CLAMP}));
    EXPECT_EQ(Revert({1, MULTIPLY, 4}), (Mf{1, MULTIPLY, 0.25f}));
    // A SET holds no earlier value to go back to, so it is returned as it is and an error is
    // logged.
    EXPECT_EQ(Revert({1, SET, 4}), (Mf{1, SET, 4}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Don't allow to combine SET type Attribute Modifiers!",
                                          "Unable to generate Revert for AttributeModifier type: SET"));
}

TEST_F(AttributesTest, SetRefusesBadListsDuplicatesAndUnknownAttributes) {
    m_set.AddAttributes({});
    EXPECT_TRUE(m_set.HasAttribute(1));
    // An accepted list replaces the whole set, which is why attribute 1 is missing afterwards; the
    // empty list above left it alone. Of the two entries for 3, the first stays with value 4.
    m_set.AddAttributes({{3, 0, 9, 4}, {3, 0, 9, 8}, {0}});
    EXPECT_EQ(m_set.GetAttributeValue(3), 4);
    EXPECT_FALSE(m_set.ApplyAttributeModifier({}));
    EXPECT_FALSE(m_set.ApplyAttributeModifier({1, ADD, 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Bad attributes list parameter!", "Already has attribute: 3",
                                          "Unable to add attribute 3 -> skip...",
                                          "Unable to add attribute 0 -> skip...", "There is not atribute in set: 1"));
}

TEST_F(AttributesTest, ListenerMayRewriteTheModifierAndChangeTheSetMeanwhile) {
    std::vector<float> values;
    m_set.e_onAttributeChange.Subscribe(
        m_listener, [&](const Attribute& a_new, const AttributeModifier&) { values.push_back(a_new.currentValue); });
    // For the CRIT modifier, -1 becomes -2, and the nested call first raises 5 to 8. The outer
    // change then works on that new value and gives 6, not 3. The nested modifier has no CRIT, so
    // the listener does not call itself endlessly.
    m_set.e_onPreAttributeChange.Subscribe(m_listener, [&](AttributeModifier& a_mf) {
        // Pointing the modifier at another attribute after the attribute has been looked up makes
        // the call fail.
        if (a_mf.Has(Flag::ICE)) a_mf.attribute = 2;
        if (!Crit(a_mf)) return;
        a_mf.value *= 2;
        m_set.ApplyAttributeModifier({1, ADD, 3});
    });
    EXPECT_TRUE(m_set.ApplyAttributeModifier({1, ADD, -1, Flag::CRIT}));
    EXPECT_FALSE(m_set.ApplyAttributeModifier({1, ADD, 1, Flag::ICE}));
    EXPECT_THAT(values, ElementsAre(8, 6));
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to apply wrong modifier to the attribute!  MF: 2  ATTRIB: 1 ",
                                          "ApplyAttributeMF -> Bad Parameters!"));
}

TEST_F(AttributesTest, TriggerAppliesItsModifiersToTheSetThatEnters) {
    // A collider without an attribute set also touches the trap and must cause no error.
    m_engine.Build(R"({"BoxCollider": {}})");
    auto& trap = Build<ApplyAttributeMFsOnTrigger2D>(R"({"CircleCollider": {"trigger": true},
        "ApplyAttributeMFsOnTrigger2D": {"m_mfs": [{"attribute": 1, "type": "ADD", "value": 2},
            {"attribute": 1, "type": "MULTIPLY", "value": 1.7, "flags": ["ROUND", "OVERFLOW"]}]}})");
    m_engine.Advance(0.1);
    // 5 + 2 = 7, and 7 * 1.7 = 11.9 is rounded to 12. OVERFLOW leaves the maximum at 10.
    EXPECT_EQ(m_set.GetAttribute(1), (Attribute{1, 0, 10, 12}));

    m_set.Object().SetPosition({3, 0, 0});
    // This step lets the set leave the trap before Init changes it, so that the next contact
    // counts as a new entry.
    m_engine.Advance(0.1);
    trap.Init(8, AttributeModifier{1, SET, 1});
    m_engine.Advance(0.1);
    EXPECT_EQ(m_set.GetAttributeValue(1), 1);
}

}  // namespace
}  // namespace Tavrik
