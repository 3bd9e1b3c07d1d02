/*
 * Checks weighted draws from reward tables, alone and through multi-boxes that name other tables.
 * The fixture loads one configuration holding sound, weightless, blank and bare tables, and the
 * tests open boxes from it. Since draws are random, the tests repeat them and compare the set of
 * outcomes, or allow a tolerance. Errors gather in the log in call order, so a test that provokes
 * several compares them together at its end.
 */
#include <limits>
#include <set>

#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/LootBoxes/GACHA.h"

namespace Tavrik {
namespace {

using testing::Optional;

class GachaTest : public MetaTest {
protected:
    GachaTest() {
        m_gacha.Init(Config<GachaConfigSO>(R"({
            "boxes": [
                {"id": "mixed", "rewards": [
                    {"item": {"type": "Res", "id": "SOFT", "amount": 2, "max": 5}, "weight": 1},
                    {"item": {"type": "Res", "id": "HARD", "amount": 9, "max": 0}, "weight": 3},
                    {"item": {"type": "Res", "id": "SOFT", "amount": 1, "max": 3}, "weight": 0}]},
                {"id": "weightless", "rewards": [{"item": {"type": "Res", "id": "SOFT", "amount": 2, "max": 5}}]},
                {"id": "blank", "rewards": [{"weight": 1}]},
                {"id": "bare"}],
            "multiBoxes": [{"id": "multi", "boxes": [{"id": "unknown", "amount": 1, "max": 2},
                                                     {"id": "mixed", "amount": 2, "max": 5}]},
                           {"id": "reversed", "boxes": [{"id": "mixed", "amount": 3, "max": 1}]}]})"));
    }

    // Built by the member initialiser, so the component exists when the constructor body hands it
    // the tables.
    GACHA& m_gacha = Build<GACHA>(R"({"GACHA": {}})");
};

TEST_F(GachaTest, DrawsFollowTheWeightsAndIncludeBothEndsOfTheAmount) {
    const std::vector<Item> rewards = m_gacha.OpenBox("mixed", 4000).value();
    std::set<int> coinAmounts;
    for (const Item& reward : rewards) {
        if (reward.id == "SOFT") coinAmounts.insert(reward.amount);
    }
    // An amount of 1 would betray a draw of the entry with weight 0, whose range is 1 to 3.
    EXPECT_THAT(coinAmounts, ElementsAre(2, 3, 4, 5));
    // Weights 3 and 1 give HARD three draws in four, 3000 of 4000. The standard deviation is about
    // 27, so 120 leaves more than four deviations for chance.
    EXPECT_NEAR(std::ranges::count(rewards, Gems(9)), 3000, 120);
}

TEST_F(GachaTest, MultiBoxExcludesItsMaxAndPassesOverUnknownTables) {
    std::set<std::size_t> draws;
    for (int i = 0; i < 100; ++i) draws.insert(m_gacha.OpenMultiBox("multi").size());
    // The unknown table adds no draw, and 2 up to but excluding 5 gives 2, 3 or 4 draws of mixed.
    EXPECT_THAT(draws, ElementsAre(2, 3, 4));
    EXPECT_THAT(m_gacha.OpenMultiBox("reversed"), SizeIs(3)) << "reversed bounds give the amount";
    // A plain table is not found under its id here, since multi-boxes are looked up apart from
    // boxes.
    EXPECT_THAT(m_gacha.OpenMultiBox("mixed"), IsEmpty());
}

TEST_F(GachaTest, PossibleRewardsJoinTheRangesOfOneKind) {
    // SOFT from 2 to 5 and from 1 to 3 join to 1 to 5; the second range counts although its weight
    // is 0.
    EXPECT_THAT(m_gacha.GetPossibleReward("mixed"), Optional(ElementsAre(Coins(1, 5), Gems(9))));
    EXPECT_THAT(m_gacha.GetPossibleReward("blank"), Optional(IsEmpty()));
    EXPECT_FALSE(m_gacha.GetPossibleReward("bare"));
}

TEST_F(GachaTest, FaultyTablesAreLogged) {
    // Ids are matched with their case. This miss and the blank table below log nothing, so the
    // first expected error comes from bare.
    EXPECT_FALSE(m_gacha.OpenBox("MIXED", 1));
    EXPECT_THAT(m_gacha.OpenBox("blank", 3), Optional(IsEmpty()));
    EXPECT_THAT(m_gacha.OpenBox("bare", 1), Optional(IsEmpty()));
    // With no weight to draw by, the entry itself comes back, its range of 2 to 5 not rolled.
    EXPECT_THAT(m_gacha.OpenBox("weightless", 1), Optional(ElementsAre(Coins(2, 5))));
    EXPECT_THAT(m_gacha.OpenBox("mixed", std::numeric_limits<int>::max()), Optional(SizeIs(GachaBox::kMostDraws)));
    Config<GachaConfigSO>("{}");
    const auto twice = Config<GachaConfigSO>(R"({"boxes": [{"id": "a", "rewards": [{}]}, {"id": "a"}],
        "multiBoxes": [{"id": "m", "boxes": [{"id": "a"}]}, {"id": "m"}]})");
    // The first definition of an id is kept: the second has no rewards, so a size of 1 tells them
    // apart.
    EXPECT_THAT(twice.Get("a")->rewards, SizeIs(1));
    EXPECT_THAT(twice.GetMultiBox("m")->boxes, SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Rewards are null!", "Couldn't generate reward by weight!",
                                          "Too many draws from mixed: 2147483647", "GACHA boxes config is empty!",
                                          "Unable to adddd box data! a", "Duplicated multi-box id in config! m"));
}

}  // namespace
}  // namespace Tavrik
