/*
 * Checks how values travel from memory into Store and back: as scrambled JSON through Persistence,
 * as dated text, as binary objects and as files. The fixture stores a fixed install id first, so
 * text that Scrambled makes with kCryptoKey can be read by Persistence, and the other way round.
 * Persistence keeps a scrambled value under its key plus "_cr", and several tests write damaged or
 * plain text straight into Store to see what a later read gives. Logged errors collect in the
 * engine, so a test that expects one has to take it before it ends.
 */
#include "engine/storage/Store.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Items/ItemStore.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/General/Stats.h"
#include "toolkit/Scripts/Utils/SaveLoadData.h"
#include "toolkit/Scripts/Utils/XOREncryption.h"

namespace Tavrik {
namespace {

using namespace Engine;
using namespace std::chrono;

constexpr std::string_view kInstallId = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view kCryptoKey = "00000000-0000-0000-0000-000000000000t4VrIk#s8Lf";

struct Player {
    ItemStore inv;
    ItemStore stats;
    int level = 0;
    float luck = 0;
    UtcTime lastLogin = DateText::kNoUtcTime;
    std::optional<std::string> name;

    // Members are written in the order and under the names given here, so changing either breaks
    // the exact JSON that the restart test expects.
    void DescribeSaved(SavedFields& a_fields) {
        a_fields.Add("inv", inv).Add("stats", stats).Add("level", level).Add("luck", luck);
        a_fields.Add("lastLogin", lastLogin).Add("name", name);
    }
};

class SavingTest : public ToolkitTest {
protected:
    SavingTest() { Store::SetString("GV730XMTM", kInstallId); }

    static std::string Scrambled(std::string_view a_json) { return XOREncryption::Encrypt(a_json, kCryptoKey); }
    void Visit() { Persistence::AddVisitedTime(WallClock::LocalNow()); }
    void PassMinutes(int a_minutes) { m_engine.Platform().PassTime(a_minutes * 60); }
};

TEST_F(SavingTest, ASaveIsStoredByteForByteAsWorkedOutByHand) {
    // {"Data":null} is 7B 22 44 61 74 61 22 3A 6E 75 6C 6C 7D. Under eight 30s, a 2D and four more 30s that is
    // 4B 12 74 51 44 51 12 0A 43 45 5C 5C 4D.
    Persistence::SaveEncrypted("Store", ItemStore{});
    EXPECT_EQ(Store::GetString("Store_cr"), "SxJ0UURREgpDRVxcTQ==");
    Persistence::SaveEncrypted("ToggleMusic", 1);
    EXPECT_EQ(Store::GetString("ToggleMusic_cr"), "AQ==");
}

TEST_F(SavingTest, ARecordKeepsItsMembersAndItsItemsInOrderAcrossARestart) {
    Player player{.level = 7, .luck = 0.1f, .lastLogin = sys_days{2025y / 1 / 15} + 13h + 5s + 250ms};
    // The Boost item is added between two Resource items, yet both of those end up in one group
    // ahead of it: groups keep the order of their first item, and items keep their order within
    // the group.
    player.inv.Add({{"Resource", "SOFT", 5}, {"Boost", "Wand", 1, 3}, {"Resource", "HARD", 2}});
    Persistence::SaveEncrypted("UserData", player);
    m_engine.Restart();

    const std::string json =
        R"({"inv":{"Data":{"Resource":{)"
        R"("SOFT":{"type":"Resource","id":"SOFT","amount":5,"max":0,"TypeIDPair":"Resource_SOFT"},)"
        R"("HARD":{"type":"Resource","id":"HARD","amount":2,"max":0,"TypeIDPair":"Resource_HARD"}},)"
        R"("Boost":{"Wand":{"type":"Boost","id":"Wand","amount":1,"max":3,"TypeIDPair":"Boost_Wand"}}}},)"
        R"("stats":{"Data":null},"level":7,"luck":0.1,"lastLogin":"2025-01-15T13:00:05.25Z","name":null})";
    EXPECT_EQ(XOREncryption::Decrypt(Store::GetString("UserData_cr"), kCryptoKey), json);
    EXPECT_EQ(SavedForm::Write(Persistence::GetEncrypted<Player>("UserData").value()), json);
}

TEST_F(SavingTest, ADamagedSaveGivesTheDefaultAndOneError) {
    const std::string good = Scrambled(R"({"level":3,"name":"Ann"})");
    // The good text is 24 bytes, or 32 Base64 characters without padding. Cutting the last four
    // leaves valid Base64 whose JSON stops inside the name, while cutting the first leaves a
    // length that is no multiple of four. Further down, 2147483648 is one more than an int holds,
    // 1e999 is too large for a float, and an item of type B lies in group A. The last text nests
    // 100,000 arrays inside a member that would otherwise be ignored.
    const std::string damaged[] = {
        good.substr(0, good.size() - 4),
        good.substr(1),
        "not Base64 !",
        XOREncryption::Encrypt(R"({"level":3})", "another key"),
        Scrambled("{\"level\":3,\"name\":\"\xFF\"}"),
        Scrambled("[3]"),
        Scrambled(R"({"level":3,"name":5})"),
        Scrambled(R"({"level":"3"})"),
        Scrambled(R"({"level":3.5})"),
        Scrambled(R"({"level":2147483648})"),
        Scrambled(R"({"level":3,"luck":1e999})"),
        Scrambled(R"({"level":3,"lastLogin":"2025-02-30T00:00:00Z"})"),
        Scrambled(R"({"level":3,"inv":{"Data":{"A":{"a":null}}}})"),
        Scrambled(R"({"level":3,"inv":{"Data":{"A":{"a":{"type":"B","id":"a"}}}}})"),
        Scrambled(R"({"level":3,"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
    };
    for (const std::string& text : damaged) {
        // The distance from the start of the array is the index, which works because the loop
        // binds a reference and not a copy.
        SCOPED_TRACE(&text - damaged);
        Store::SetString("UserData_cr", text);
        // The default's -1 differs from the 3 in the texts and from the 0 of a new Player, so a
        // half-read record would show.
        EXPECT_EQ(Persistence::GetEncrypted("UserData", Player{.level = -1}).level, -1);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(SavingTest, UnknownMembersAreIgnoredAndBrokenTextNeverBreaksASave) {
    Store::SetString("UserData_cr", Scrambled(R"({"future":[{}],"level":3})"));
    Player player = Persistence::GetEncrypted<Player>("UserData").value();
    // A lone lead byte is not valid UTF-8 and JSON has no NaN, yet the save must stay readable.
    // The broken byte comes back as U+FFFD.
    player.name = "A\xC3";
    player.luck = std::numeric_limits<float>::quiet_NaN();
    player.inv.Add(Item{"\xFF", "a", 1});
    Persistence::SaveEncrypted("UserData", player);

    const Player loaded = Persistence::GetEncrypted<Player>("UserData").value();
    EXPECT_EQ(loaded.level, 3);
    EXPECT_EQ(loaded.name, "A\uFFFD");
}

TEST_F(SavingTest, APlainEntryWinsUnlessItIsBrokenAndTheNextSaveDeletesIt) {
    EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 9);
    Persistence::SaveEncrypted("Count", 1);
    // An entry under the bare key is read before "Count_cr", so 2 hides the saved 1. Once it
    // cannot be parsed, the read logs an error and falls back to the scrambled 1, not to the
    // default 9.
    Store::SetString("Count", "2");
    EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 2);
    Store::SetString("Count", "two");
    EXPECT_EQ(Persistence::GetEncrypted("Count", 9), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Persistence::SaveEncrypted("Count", 3);
    EXPECT_FALSE(Store::Has("Count"));
}

TEST_F(SavingTest, AnInstallWithoutAnIdentifierMakesOneAndKeepsIt) {
    // Takes away the id that the fixture stored. The name is readable after the restart because
    // the id made by the save was stored as well.
    Store::Remove("GV730XMTM");
    Persistence::SaveEncrypted("Name", std::string{"Ann"});
    EXPECT_THAT(Store::GetString("GV730XMTM"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    m_engine.Restart();
    EXPECT_EQ(Persistence::GetEncrypted("Name", std::string{}), "Ann");
}

TEST_F(SavingTest, VisitsCountOnceInHalfAnHourAndTheEarliestBusiestHourWins) {
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
    // The visits fall at 12:00, 12:10, 12:31, 13:01 and 13:31. The one at 12:10 is too early and
    // does not move the last active time, or else 12:31 would come 21 minutes after it and not
    // count. A gap of exactly 30 minutes counts. Hours 12 and 13 then tie at two, and the earlier
    // one wins.
    for (const int minutes : {0, 10, 21, 30, 30}) {
        PassMinutes(minutes);
        Visit();
    }
    EXPECT_EQ(Store::GetString("VISITED_TIME"),
              R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,2,2,0,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(Store::GetString("LAST_ACTIVE_TIME"), "01/15/2025 13:31");
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 12);
}

TEST_F(SavingTest, AHistogramThatIsShortOrBrokenStartsAgain) {
    for (const auto& [stored, hour] :
         {std::pair{R"({"visitedTimes":[5,9]})", 1}, {R"({"visitedTimes":[]})", 0}, {"{", 11}}) {
        Store::SetString("VISITED_TIME", stored);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), hour);
        // A whole day later it is 12:00 again and the half-hour limit has passed. The single new
        // visit must win, which it could not if the old 9 for hour 1 were kept.
        PassMinutes(24 * 60);
        Visit();
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 12);
    }
}

TEST_F(SavingTest, StoredTimesAreReadOnlyInTheirExactForm) {
    const LocalTime time = local_days{2024y / 2 / 29} + 23h + 59min + 58s;
    Persistence::SaveTimeToPersist("Time", time, true);
    EXPECT_EQ(Store::GetString("Time"), "02/29/2024 23:59:58");
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("Time", true), time);
    EXPECT_EQ(Persistence::GetTimeFromPersistByKey("Missing", true), DateText::kNoTime);
    // Passing false means a form without seconds, so the first text fails for its extra ":58". The
    // others have month 13, a leap day in 2023, a one-digit month and hour 24.
    for (const char* text :
         {"02/29/2024 23:59:58", "13/01/2024 10:00", "02/29/2023 10:00", "2/28/2024 10:00", "02/28/2024 24:00"}) {
        EXPECT_EQ(Persistence::GetTimeFromPersist(text, false), DateText::kNoTime) << text;
        EXPECT_THAT(std::exchange(m_engine.Infos(), {}), ElementsAre("Error parsing Time!"));
    }
}

TEST_F(SavingTest, IsoTimesKeepSevenDigitsAndAreWrittenInUtc) {
    // Digits after the seventh are cut and not rounded. A time without a zone is taken as UTC, and
    // 01:00 at +02:30 becomes 22:30 of the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-01-15T12:00:10.0000001Z", "2025-01-15T12:00:10.0000001Z"},
        {"2025-01-15T12:00:10.123456789Z", "2025-01-15T12:00:10.1234567Z"},
        {"2025-01-15T12:00:10.000", "2025-01-15T12:00:10Z"},
        {"2025-01-01T01:00:00+02:30", "2024-12-31T22:30:00Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateText::ToIso(DateText::FromIso(text).value()), written);
    EXPECT_FALSE(DateText::FromIso("2025-01-15T12:00:10Zx"));
    // Both texts are well formed, but in UTC they would fall in year 10000 and in year 0.
    EXPECT_FALSE(DateText::FromIso("9999-12-31T23:30:00-01:00"));
    EXPECT_FALSE(DateText::FromIso("0001-01-01T00:30:00+01:00"));
}

TEST_F(SavingTest, StatisticsRoundHalvesToEvenAndComeBackFromTheirSave) {
    auto& stats = Build<Stats>(R"({"Stats": {}})");
    EXPECT_EQ(stats.Set_INT("early", 3), 0);
    stats.BeginPlay("MyStats");
    stats.Set_FLOAT("down", 2.5f);
    stats.Set_FLOAT("up", 3.5f);
    const LocalTime seen = stats.Set_DT("seen", WallClock::LocalNow() + 300ms);
    stats.Save();

    // Beginning again under the same name reads back what Save wrote.
    stats.BeginPlay("MyStats");
    EXPECT_EQ(stats.Get_INT("down"), 2);
    EXPECT_EQ(stats.Get_INT("up"), 4);
    EXPECT_EQ(stats.Get_INT("Placeholder"), 123);
    EXPECT_EQ(seen, WallClock::LocalNow());
    EXPECT_EQ(stats.Get_DT("seen"), seen);
}

TEST_F(SavingTest, BinaryObjectsReadOnlyAsTheirOwnTypeAndHostileBytesAsNothing) {
    using namespace SaveLoadData;
    const Item item{"Boost", std::string(300, 'w'), 70'000, -1};
    const std::string bytes = ToByteArray(item);
    EXPECT_EQ(FromByteArray<Item>(bytes), item);
    EXPECT_FALSE(FromByteArray<Player>(bytes));
    // Each proper prefix, from the empty one to all but the last byte, must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(FromByteArray<Item>(bytes.substr(0, length)));
    }
    for (const char opener : {'\x81', '\x9F', '\x7F', '\xC6', '\x9B'}) {
        EXPECT_FALSE(FromByteArray<Item>(std::string(1'000'000, opener)));
    }
}

TEST_F(SavingTest, FilesAreWrittenIntoNewFoldersAndFailuresAreTold) {
    using namespace SaveLoadData;
    const std::string folder = SaveConfigPath();
    EXPECT_THAT(folder, testing::EndsWith("/v1.2.3/"));
    EXPECT_TRUE(SaveBytesToFile("b", folder, ToByteArray(2), ".bytes"));
    // This file is written after "b", yet its 1 is loaded first, so LoadObjects goes by name and
    // not by time of writing.
    EXPECT_TRUE(SaveBytesToFile("a", folder, ToByteArray(1), ".bytes"));
    EXPECT_TRUE(SaveBytesToFile("lines", folder, "one\r\ntwo\n", ".txt"));
    EXPECT_TRUE(SaveAsJSON(std::vector{1, 2}, folder, "list"));
    // The save above has made list.json a file, so no folder can be created in its place.
    EXPECT_FALSE(SaveAsJSON(1, folder + "list.json/", "blocked"));

    EXPECT_THAT(LoadObjects<int>(folder, "*.bytes"), ElementsAre(1, 2));
    EXPECT_EQ(LoadTextFile(folder + "lines.txt"), "onetwo");
    EXPECT_EQ(LoadBytesFromFile("list", folder, ".json"), "[1,2]");
    EXPECT_FALSE(LoadBytesFromFile("missing", folder, ".json"));
    EXPECT_FALSE(LoadTextFile(folder));
    m_engine.WriteAsset("Resources/Three.bytes", ToByteArray(3));
    EXPECT_EQ(LoadObjectFromResourcesData<int>("Three"), 3);
}

}  // namespace
}  // namespace Tavrik
