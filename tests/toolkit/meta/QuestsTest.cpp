/*
 * Follows quests from an item in the player's store to completion and claim. Begin fills the
 * store, builds a controller on the shared definitions and any save, and records its events as
 * text. Store changes move progress at once, but quests gained during play are added, and finished
 * ones completed and paid, at the next tick, which Tick brings by advancing one second. The tests
 * therefore check values on both sides of a tick. The store belongs to the fixture and outlives
 * the controller, so what was paid stays paid after a restart.
 */
#include <set>

#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/Quests/QuestsController.h"

namespace Tavrik {
namespace {

using testing::Optional;

// A quest that names no aim counts gains. The null entry has to be passed over, free has no
// requirements and so completes at the first tick, and the second requirement of lucky has its
// bounds reversed.
constexpr std::string_view kQuests = R"({"quests": [
    {"id": "QUEST_earn", "priority": 3, "requirements": [{"type": "Res", "id": "SOFT", "amount": 100}],
     "completeReward": [{"type": "Res", "id": "HARD", "amount": 2}],
     "claimReward": [{"type": "Res", "id": "SOFT", "amount": 7}]},
    {"id": "QUEST_spend", "priority": 5, "aim": "DELTA_MINUS",
     "requirements": [{"type": "Res", "id": "SOFT", "amount": 50}]},
    {"id": "QUEST_hold", "priority": 5, "aim": "ITEM_AMOUNT",
     "requirements": [{"type": "Res", "id": "HARD", "amount": 10}]},
    null,
    {"id": "QUEST_minor", "priority": -1},
    {"id": "QUEST_free", "completeReward": [{"type": "QUEST", "id": "earn", "amount": 1},
                                            {"type": "Res", "id": "HARD", "amount": 10}]},
    {"id": "QUEST_lucky", "requirements": [{"type": "Res", "id": "SOFT", "amount": 100, "max": 103},
                                           {"type": "Res", "id": "HARD", "amount": 9, "max": 4}]}]})";

class QuestsTest : public MetaTest {
protected:
    // The store item has type QUEST and the bare name; the controller knows the quest by both
    // joined, so earn becomes QUEST_earn.
    void Own(std::string a_quest) { m_store.Add({"QUEST", std::move(a_quest), 1}); }

    // The items must be in the store before BeginPlay for the quests to be active at once. The
    // controller is replaced on each call, so a test adds its own listeners to it afterwards.
    void Begin(std::initializer_list<const char*> a_owned = {}) {
        for (const char* quest : a_owned) Own(quest);
        m_quests = Build<QuestsController>(R"({"QuestsController": {}})");
        Record(m_quests->e_onQuestAdd, "add");
        Record(m_quests->e_onQuestComplete, "complete");
        Record(m_quests->e_onQuestRemove, "remove");
        m_quests->BeginPlay(Config<QuestsConfig>(kQuests), {m_store}, m_store,
                            Persistence::GetEncrypted<QuestsSaveData>("QUESTS"));
    }

    // Saving has to come first, since Begin reads the save into a new controller. m_store and
    // m_events carry on unchanged.
    void SaveAndRestart() {
        m_quests->Save();
        m_engine.Restart();
        Begin();
    }

    void Tick() { m_engine.Advance(1); }
    // Reads the first requirement alone, and the quest must be active, as the lookup is
    // dereferenced unchecked.
    int Progress(std::string_view a_id) const { return m_quests->Get(a_id)->state.progress.at(0).amount; }
    int HeldGems() const { return m_store.Get("Res", "HARD") ? m_store.Get("Res", "HARD")->amount : 0; }

    std::string MostRelevant(bool a_includeCompleted, std::string_view a_exclude = {}) const {
        const auto quest = m_quests->GetMostRelevantQuest(a_includeCompleted, a_exclude);
        return quest ? quest->IdWithoutPrefix() : "none";
    }

    ItemStore m_store;
    Engine::Ref<QuestsController> m_quests;
    std::vector<std::string> m_events;

private:
    void Record(Engine::Event<Quest&>& a_event, std::string a_name) {
        a_event.Subscribe(m_listener, [this, a_name](Quest& a_quest) {
            m_events.push_back(a_name + " " + a_quest.IdWithoutPrefix());
        });
    }
};

TEST_F(QuestsTest, QuestIsAddedCompletedAndPaidAtTicksAndClaimedOnce) {
    Begin();
    Own("earn");
    EXPECT_THAT(m_quests->AllQuests(), IsEmpty());
    Tick();

    m_store.Add(Coins(60));
    EXPECT_FALSE(m_quests->ClaimReward("QUEST_earn"));
    m_store.Add(Coins(60));
    m_store.Add(Coins(60));
    // The second 60 carries progress past the 100 needed, and it is not cut back to 100. The third
    // 60 is ignored because the target has been reached.
    EXPECT_EQ(Progress("QUEST_earn"), 120);
    EXPECT_EQ(HeldGems(), 0);
    Tick();
    EXPECT_EQ(HeldGems(), 2);
    // A completed quest is no longer found among the active ones; it waits, counted apart, until
    // its reward is claimed.
    EXPECT_FALSE(m_quests->Get("QUEST_earn"));
    EXPECT_EQ(m_quests->GetCompletedQuestsAmount(), 1);

    EXPECT_THAT(m_quests->ClaimReward("QUEST_earn"), Optional(ElementsAre(Coins(7))));
    EXPECT_FALSE(m_quests->ClaimReward("QUEST_earn"));
    EXPECT_THAT(m_events, ElementsAre("add earn", "complete earn", "remove earn"));
}

TEST_F(QuestsTest, EachAimCountsItsOwnKindOfChangeUntilPlayEnds) {
    m_store.Add(Gems(7));
    Begin({"earn", "spend"});
    Own("hold");
    Tick();
    // ITEM_AMOUNT starts from what the store already holds, here the 7 added before play began.
    EXPECT_EQ(Progress("QUEST_hold"), 7);

    m_store.Add(Coins(80));
    m_store.Remove(Coins(30), true);
    m_store.Remove(Gems(3), true);
    m_quests->EndPlay();
    // Comes after EndPlay, so it must not count. Earn stays at 80, which also shows that removing
    // 30 took nothing from it, and hold follows the held amount from 7 down to 4.
    m_store.Add(Coins(1));
    EXPECT_EQ(Progress("QUEST_earn"), 80);
    EXPECT_EQ(Progress("QUEST_spend"), 30);
    EXPECT_EQ(Progress("QUEST_hold"), 4);
}

TEST_F(QuestsTest, RandomTargetExcludesItsMaxAndReversedBoundsGiveTheAmount) {
    const auto lucky = Config<QuestsConfig>(kQuests).GetQuestData("QUEST_lucky", false);
    std::set<int> targets;
    for (int i = 0; i < 100; ++i) {
        for (const Item& progress : QuestState::New(*lucky).progress) targets.insert(progress.max);
    }
    // A range of 100 to 103 yields 100, 101 or 102, and 9 with a max of 4 yields 9. The rolled
    // target becomes the max of the progress item.
    EXPECT_THAT(targets, ElementsAre(9, 100, 101, 102));
}

TEST_F(QuestsTest, SecondItemOfAnActiveQuestIsAnnouncedOnceAndKeepsTheProgress) {
    Begin({"earn"});
    m_store.Add(Coins(5));
    Own("earn");
    Own("earn");
    Tick();
    // The quest owned before play began is not announced; the one event stands for both later
    // items, which arrive before the same tick.
    EXPECT_THAT(m_events, ElementsAre("add earn"));
    EXPECT_THAT(m_quests->AllQuests(), SizeIs(1));
    EXPECT_EQ(Progress("QUEST_earn"), 5);
}

TEST_F(QuestsTest, MostRelevantIsThePinnedThenTheCompletedThenTheFirstOfTheHighestPriority) {
    Begin({"minor", "earn", "spend", "hold"});
    // Spend and hold share priority 5, and spend comes first. Leaving it out lets hold through.
    EXPECT_EQ(MostRelevant(false), "spend");
    EXPECT_EQ(MostRelevant(false, "QUEST_spend"), "hold");

    m_store.Add(Coins(100));
    Tick();
    // Completed earn, of priority 3, goes before active quests of priority 5 once completed ones
    // are included.
    EXPECT_EQ(MostRelevant(true), "earn");
    EXPECT_EQ(MostRelevant(true, "QUEST_earn"), "spend") << "a priority below 0 never wins";

    std::vector<std::string> pins;
    m_quests->e_onQuestProgress.Subscribe(m_listener,
                                          [&](Quest* a_quest) { pins.push_back(a_quest ? a_quest->Id() : "none"); });
    // An empty id clears the pin and tells listeners with a null quest. The unknown id below
    // raises nothing and leaves the pin on spend.
    m_quests->SetPriorityQuest("");
    m_quests->SetPriorityQuest("QUEST_spend");
    m_quests->SetPriorityQuest("QUEST_unknown");
    EXPECT_THAT(pins, ElementsAre("none", "QUEST_spend"));
    // The pin outweighs both the exclusion and the completed earn.
    EXPECT_EQ(MostRelevant(true, "QUEST_spend"), "spend");

    // Removing 50 meets the target of spend, so it can be claimed without waiting for a tick. The
    // claim drops the pin, and earn leads again.
    m_store.Remove(Coins(50), true);
    m_quests->ClaimReward("QUEST_spend");
    EXPECT_EQ(MostRelevant(true), "earn");
}

TEST_F(QuestsTest, ProgressAndThePaidRewardSurviveARestart) {
    Begin({"earn", "spend"});
    m_store.Add(Coins(100));
    m_store.Remove(Coins(30), true);
    SaveAndRestart();
    EXPECT_EQ(Progress("QUEST_spend"), 30);
    // Earn had reached 100 before the first save but was not yet paid; this tick completes it
    // after the restart and pays the 2 HARD.
    Tick();
    SaveAndRestart();
    EXPECT_EQ(SavedJson("QUESTS"),
              R"({"states":[{"id":"QUEST_spend","progress":[{"type":"Res","id":"SOFT","amount":30,"max":50,)"
              R"("TypeIDPair":"Res_SOFT"}],"completeRewardClaimed":false,"claimRewardClaimed":false},)"
              R"({"id":"QUEST_earn","progress":[{"type":"Res","id":"SOFT","amount":100,"max":100,)"
              R"("TypeIDPair":"Res_SOFT"}],"completeRewardClaimed":true,"claimRewardClaimed":false}]})");
    EXPECT_TRUE(m_quests->ClaimReward("QUEST_earn"));
    // The saved completeRewardClaimed keeps the restarted controller from paying the 2 HARD again.
    EXPECT_EQ(HeldGems(), 2);
}

TEST_F(QuestsTest, IllTypedSaveGivesFreshQuests) {
    // One amount of the wrong type rejects the whole save, and the quest starts over at 0 of 100.
    WriteSave("QUESTS", R"({"states":[{"id":"QUEST_earn","progress":[{"amount":"many"}]}]})");
    Begin({"earn"});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(m_quests->Get("QUEST_earn")->state.progress, ElementsAre(Coins(0, 100)));
}

TEST_F(QuestsTest, RewardMayStartAndAdvanceOtherQuestsAndAListenerMayClaimInsideTheTick) {
    Begin({"free", "hold"});
    int claims = 0;
    // Paying the reward changes the store, so this claims free while the controller is still
    // inside the tick that completes it. The listener runs at other changes too, and those claims
    // must fail for the count to stay at 1.
    m_store.e_onItemChange.Subscribe(m_listener, [&] { claims += m_quests->ClaimReward("QUEST_free").has_value(); });
    m_quests->e_onQuestAdd.Subscribe(m_listener, [&](Quest& a_quest) {
        if (a_quest.Id() == "QUEST_earn") Own("spend");
    });
    Tick();
    Tick();
    EXPECT_EQ(claims, 1);
    // The 10 HARD are paid once and also bring hold to its target of 10, so one reward completes
    // another quest.
    EXPECT_EQ(HeldGems(), 10);
    EXPECT_THAT(m_events, ElementsAre("complete free", "remove free", "add earn", "complete hold", "add spend"));
}

TEST_F(QuestsTest, FaultsAreLogged) {
    m_store.Add(Gems(1));
    Begin({"missing", "earn"});
    // Earn asks for SOFT, so HARD matches none of its progress items and is reported.
    m_quests->Get("QUEST_earn")->UpdateProgress(Gems(1), 1);
    m_store.Add(Coins(100));
    Tick();
    // HARD already in the store is logged as an error, but the reward is still added: 1 plus 2.
    EXPECT_EQ(HeldGems(), 3);
    const auto twice = Config<QuestsConfig>(R"({"quests": [{"id": "a", "priority": 1}, {"id": "a", "priority": 2}]})");
    EXPECT_EQ(twice.GetQuestData("a", true)->priority, 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Unable to find the quest: QUEST_missing",
                            "Quest -> unable to update progress -> there is no progress items has been initialized",
                            "Something went wrong! Complete reward already in store... " + Gems(2).ToString(),
                            "Duplicated quest id in config! a"));
}

}  // namespace
}  // namespace Tavrik
