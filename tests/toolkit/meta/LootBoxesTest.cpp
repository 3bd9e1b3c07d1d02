/*
 * Drives loot boxes from new through idle and opening to ready and paid out, on an engine clock
 * the tests move by hand. Launch starts one run of the game: it restarts the engine, builds a
 * controller from the template below and begins play. A second Launch in a test stands for the
 * next run, in which the slots come back from the save and are matched to the template. Launch
 * also subscribes listeners that gather rewards and count updates, and the tests compare these
 * with copies of the boxes.
 */
#include <limits>

#include "tests/toolkit/meta/MetaTest.h"
#include "toolkit/Scripts/General/LootBoxes/LootBoxController.h"

namespace Tavrik {
namespace {

using enum LootBoxData::EState;

// A fmt pattern, hence the doubled braces; the two single pairs take the slots and the seconds a
// supply box needs. Wood needs 60 seconds and pays two rewards.
constexpr std::string_view kController = R"({{"GACHA": {{}}, "LootBoxController": {{"GACHA": ".", "data": {{
    "storeDataSettings": {{"slots": {}, "simultaneousOpeningBoxesCount": 1}},
    "lootBoxes": [{{"id": "Wood", "openConditions": {{"max": 60}}, "gachaId": "coins", "rewardAmount": 2}},
                  {{"id": "SUPPLY_Day", "openConditions": {{"max": {}}}, "gachaId": "coins", "rewardAmount": 1}}],
    "GACHAData": "Configs/Gacha"}}}}}})";
// Both an empty object and null stand for a free slot, so slots 1 and 2 can take boxes.
constexpr std::string_view kSupplyAndTwoFree = R"([{"id": "SUPPLY_Day"}, {}, null])";
constexpr std::string_view kNewStore = "Init new Loot boxes store for player!";

class LootBoxesTest : public MetaTest {
protected:
    // A table and a multi-box share the id coins. The multi-box makes three draws, so the number
    // of rewards shows which of the two was opened.
    LootBoxesTest() {
        m_engine.WriteAsset("Configs/Gacha.json", R"({
            "boxes": [{"id": "coins", "rewards": [{"item": {"type": "Res", "id": "SOFT", "amount": 5}, "weight": 1}]}],
            "multiBoxes": [{"id": "coins", "boxes": [{"id": "coins", "amount": 3}]}]})");
    }

    // The listeners are added before BeginPlay so that events raised while play starts reach them
    // too. m_rewards and m_updates are not cleared here and run on from one launch to the next.
    void Launch(std::string_view a_slots = kSupplyAndTwoFree, double a_secondsAway = 0, int a_supplySeconds = 100) {
        m_engine.Restart(a_secondsAway);
        m_boxes = Build<LootBoxController>(fmt::format(kController, a_slots, a_supplySeconds));
        m_boxes->e_onUpdate.Subscribe(m_listener, [this] { ++m_updates; });
        m_boxes->e_onLootBoxOpenReward.Subscribe(m_listener,
                                                 [this](const LootBoxData&, int, const std::vector<Item>& a_won) {
                                                     m_rewards.insert(m_rewards.end(), a_won.begin(), a_won.end());
                                                 });
        m_boxes->BeginPlay();
    }

    // Returns the slot even if the opening is refused, in which case the box stays NEW.
    int StartWood() {
        const int slot = m_boxes->AddBox("Wood");
        m_boxes->StartOpen(slot);
        return slot;
    }

    // Gives a copy, so a test sees the box as it was at the call. The slot must hold a box,
    // because the result is dereferenced unchecked.
    LootBoxData Box(int a_slot) const { return *LootBoxData::CopyOf(m_boxes->GetMyBox(a_slot).get()); }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& box : m_boxes->playerBoxes.slots) ids.push_back(box ? box->id : "-");
        return ids;
    }

    Engine::Ref<LootBoxController> m_boxes;
    std::vector<Item> m_rewards;
    int m_updates = 0;
};

TEST_F(LootBoxesTest, ActionsTakeABoxFromNewToItsRewards) {
    Launch();
    ASSERT_EQ(m_boxes->AddBox("wOOD"), 1);
    EXPECT_EQ(Box(1).state, NEW);
    // A box that is not opening gains nothing from a speed-up: 100 is more than the 60 needed, yet
    // the next action leads to IDLE, and none of it shows in the amount below.
    m_boxes->SpeedUp(1, 100);
    m_boxes->BoxAction(1, 0);
    EXPECT_EQ(Box(1).state, IDLE);
    m_boxes->BoxAction(1, 0);
    m_engine.Platform().PassTime(40.5);
    // 40.5 seconds plus 18 make 58.5, shown as 58. The fraction is kept, so one more second makes
    // 59.5, which rounds to 60 and completes the box; 58 plus 1 would fall short.
    m_boxes->BoxAction(1, 18);
    EXPECT_EQ(Box(1).openConditions.amount, 58) << "halves go to the even neighbour";
    EXPECT_EQ(Box(1).state, OPENING);
    m_boxes->BoxAction(1, 1);
    EXPECT_EQ(Box(1).state, READY_TO_OPEN);
    m_boxes->BoxAction(1, 0);
    EXPECT_THAT(m_rewards, ElementsAre(Coins(5), Coins(5)));
    EXPECT_EQ(m_boxes->FreeSlotsAmount(), 2);
}

TEST_F(LootBoxesTest, SupplyBoxStartsReadyAndStartsAgainDespiteTheOpeningLimit) {
    Launch();
    EXPECT_THAT(m_engine.Warnings(), ElementsAre(kNewStore));
    EXPECT_EQ(Box(0).state, READY_TO_OPEN);
    StartWood();
    // The first Wood takes the single opening place, so the second is added but not started.
    EXPECT_EQ(Box(StartWood()).state, NEW);
    EXPECT_THAT(TakeErrors(), ElementsAre("Simultaneous opening boxes limit reached!"));

    // Opening the supply box pays out and at once starts it again in the same slot. With Wood
    // still opening that makes two, one above the limit of 1.
    m_boxes->OpenSlot(0, true);
    EXPECT_THAT(m_rewards, SizeIs(3));
    EXPECT_EQ(Box(0).state, OPENING);
    EXPECT_EQ(Box(0).openConditions.amount, 0);
    EXPECT_EQ(m_boxes->OpeningBoxAmount(false), 2);
}

TEST_F(LootBoxesTest, BoxRipensWhileTheGameIsClosed) {
    Launch("[{}, {}]");
    StartWood();
    // State 3 is OPENING. The save holds the moment the opening began, from which a later run can
    // work out the time passed while the game was closed.
    EXPECT_EQ(SavedJson("LootBoxesSaveKey"),
              R"({"slots":[{"id":"Wood","openConditions":{"type":"","id":"","amount":0,"max":60,"TypeIDPair":"_"},)"
              R"("gachaId":"coins","state":3,"timeLabel":"2025-01-15T12:00:00Z","rewardAmount":2},null],)"
              R"("simultaneousOpeningBoxesCount":1})");
    // 3600 seconds away are far more than the 60 needed. The launch after this one does not start
    // the timer, so there the box has to be ready from loading alone.
    Launch("[{}, {}]", 3600);
    m_boxes->ToggleTickCoroutine(true);
    EXPECT_EQ(Box(0).state, READY_TO_OPEN);
    Launch("[{}, {}]");
    EXPECT_EQ(Box(0).state, READY_TO_OPEN);
}

TEST_F(LootBoxesTest, TimerRunsUntilItIsStoppedOrItsObjectIsSwitchedOff) {
    Launch();
    StartWood();
    // Drops the updates counted during set-up, so the later 0 shows that ticks of the timer raise
    // none.
    m_updates = 0;
    m_boxes->ToggleTickCoroutine(true);
    // The second start is refused with an error and leaves the running timer as it is.
    m_boxes->ToggleTickCoroutine(true);
    m_engine.Advance(2.5);
    m_boxes->ToggleTickCoroutine(false);
    // Time after the stop must not count: the amount stays at 2, where a timer still running would
    // have brought it to 4.
    m_engine.Advance(2);
    EXPECT_EQ(Box(1).openConditions.amount, 2);
    EXPECT_EQ(m_updates, 0);

    m_boxes->ToggleTickCoroutine(true);
    // Switching the object off ends its coroutine, so the stop that follows finds none and logs
    // the second error.
    m_boxes->Object().SetActive(false);
    m_boxes->ToggleTickCoroutine(false);
    EXPECT_THAT(TakeErrors(), ElementsAre("Tick Coroutine is already running!",
                                          "Unable to stop coroutine: Tick Coroutine is not running!"));
}

TEST_F(LootBoxesTest, SavedSlotsFollowAChangedTemplate) {
    Launch();
    m_boxes->OpenSlot(0, false);
    m_boxes->SpeedUp(0, 30);
    m_boxes->AddBox("Wood");

    // Slot 0 keeps its 30 seconds but takes the new length of 500. The saved Wood stays although
    // the template now wants a supply box there, and the empty slot 2 is filled. A supply box
    // added to an existing save starts OPENING, not ready as in a new store.
    Launch(R"([{"id": "SUPPLY_Day"}, {"id": "SUPPLY_Day"}, {"id": "SUPPLY_Day"}])", 0, 500);
    EXPECT_THAT(Ids(), ElementsAre("SUPPLY_Day", "Wood", "SUPPLY_Day"));
    EXPECT_EQ(Box(0).openConditions, (Item{"", "", 30, 500}));
    EXPECT_EQ(Box(2).state, OPENING);

    // Supply boxes leave with the template that asked for them, while the player's Wood stays in
    // slot 1 and the template puts a new Wood in slot 2.
    Launch(R"([{}, {}, {"id": "Wood"}])");
    EXPECT_THAT(Ids(), ElementsAre("-", "Wood", "Wood"));
    // Going from three slots to two drops all saved boxes, even the Wood in slot 1, which the new
    // template still has.
    Launch("[{}, {}]");
    EXPECT_THAT(Ids(), ElementsAre("-", "-"));
}

TEST_F(LootBoxesTest, SupplySlotWithoutADefinitionStaysEmptyAndCostsNoBoxes) {
    constexpr std::string_view kSlots = R"([{}, {"id": "SUPPLY_Gone"}])";
    Launch(kSlots);
    m_boxes->AddBox("Wood");
    Launch(kSlots);
    EXPECT_THAT(Ids(), ElementsAre("Wood", "-"));
    // One warning for two launches: the second run accepted the save, so an unknown supply id does
    // not make the slots start anew.
    EXPECT_THAT(m_engine.Warnings(), ElementsAre(kNewStore));
}

TEST_F(LootBoxesTest, EmptyAndMissingSlotsChangeNothing) {
    Launch("[{}]");
    // Slot 0 exists but is empty, so these three calls pass without an error. Slots 1 and -1 do
    // not exist, and the calls on them are logged.
    m_boxes->OpenSlot(0, false);
    m_boxes->SetIdle(0);
    m_boxes->BoxAction(0, 1);
    m_boxes->StartOpen(1);
    m_boxes->RemoveBoxFromSlot(-1);
    EXPECT_EQ(m_boxes->AddBox("Iron"), -1);
    EXPECT_EQ(m_updates, 0);
    m_boxes->AddBox("Wood");
    EXPECT_EQ(m_boxes->AddBox("Wood"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("GetMyBox -> Bad Parameters!", "Unablet o fidn box in slot! 1",
                                          "GetMyBox -> Bad Parameters!", "Unable to find loot box by UID: Iron",
                                          "There is no free slot!"));
}

TEST_F(LootBoxesTest, OfTwoBoxesWithOneIdInAnyCaseTheFirstWins) {
    const auto config = Config<LootBoxConfigSO>(
        R"({"lootBoxes": [{"id": "Wood", "rewardAmount": 1}, {"id": "Iron"}, {"id": "WOOD", "rewardAmount": 2}]})");
    // Ids are compared without case, so WOOD counts as a duplicate of Wood, and the lookup finds
    // the first with its amount of 1.
    EXPECT_EQ(config.GetBox("wood")->rewardAmount, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicated loot box id in config! WOOD"));
}

TEST_F(LootBoxesTest, RewardListenerCannotOpenTheBoxTwiceAndMayReplaceIt) {
    Launch("[{}]");
    m_boxes->SpeedUp(StartWood(), 60);
    // The listener runs while the box is being opened. Its BoxAction must find nothing left to
    // open, or the reward would be paid again. Its new Wood must also outlast the rest of the
    // opening, so the slot may not be cleared after listeners have run.
    m_boxes->e_onLootBoxOpenReward.Subscribe(m_listener, [&] {
        m_boxes->BoxAction(0, 0);
        m_boxes->RemoveBoxFromSlot(0);
        m_boxes->AddBox("Wood");
    });
    m_boxes->BoxAction(0, 0);
    EXPECT_THAT(m_rewards, SizeIs(2));
    EXPECT_EQ(Box(0).state, NEW);
}

TEST_F(LootBoxesTest, EndlessSpeedUpsLeaveASaveThatReads) {
    Launch("[{}]");
    StartWood();
    // Each step is about 68 years, some 2700 in all. Taken off the start of the opening without a
    // bound, they would push the saved date below year 0.
    for (int i = 0; i < 40; ++i) m_boxes->SpeedUp(0, std::numeric_limits<int>::max());
    Launch("[{}]");
    EXPECT_EQ(Box(0).state, READY_TO_OPEN);
}

TEST_F(LootBoxesTest, ASaveOfAnEarlierRunKeepsWhenTheOpeningStarted) {
    // The label lies 30 seconds before the clock's start. It must come back unchanged, not reset
    // to the time of loading, and with 30 of 60 seconds passed the box is still opening.
    WriteSave("LootBoxesSaveKey",
              R"({"slots":[{"id":"Wood","openConditions":{"type":"","id":"","amount":0,"max":60,"TypeIDPair":"_"},)"
              R"("gachaId":"coins","state":3,"timeLabel":"2025-01-15T11:59:30Z","rewardAmount":2}],)"
              R"("simultaneousOpeningBoxesCount":1})");
    Launch("[{}]");
    EXPECT_EQ(DateText::ToIso(Box(0).timeLabel), "2025-01-15T11:59:30Z");
    EXPECT_EQ(Box(0).state, OPENING);
}

TEST_F(LootBoxesTest, DamagedSaveGivesNewSlots) {
    // Text cut short, a state outside the enum and a label that is no date each cost the whole
    // save, with one error, and leave the slot empty.
    for (const char* save : {R"({"slots":[{"id":"Wo)", R"({"slots":[{"id":"Wood","state":9}]})",
                             R"({"slots":[{"id":"Wood","timeLabel":"soon"}]})"}) {
        WriteSave("LootBoxesSaveKey", save);
        Launch("[{}]");
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << save;
        EXPECT_THAT(Ids(), ElementsAre("-")) << save;
    }
}

}  // namespace
}  // namespace Tavrik
