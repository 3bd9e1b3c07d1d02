/*
 * Checks what the analytics components send on, read from two places: the calls kept by the
 * recording product SDK and the JSON lines that the local services write under the save folder.
 * The tests call the managers and components directly or raise the revenue events of the scripted
 * SDK, then compare the text, so event names, parameter order and number format are fixed here. An
 * SDK that a test replaces has to be installed before Boot, which starts the components that use
 * it.
 */
#include <fstream>

#include "engine/platform/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionComp.h"
#include "services/analytics/ImpressionAnalyticsComp.h"
#include "services/analytics/ImpressionAnalyticsSdk.h"
#include "services/analytics/ProductAnalyticsComp.h"
#include "services/analytics/local/EventFile.h"
#include "tests/services/ServicesFixture.h"

using namespace Engine;
using namespace Orvane;
using namespace OrvaneAnalytics;
using namespace testing;

namespace {

using Analytics = Testing::ServicesFixture;

std::filesystem::path EventFolder() {
    return Device::SaveFolder() / "analytics";
}

// A file that does not exist gives an empty list, since reading from a stream that failed to open
// ends the loop at once.
std::vector<std::string> LinesOf(const std::string& a_file) {
    std::ifstream file{EventFolder() / a_file};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST_F(Analytics, EventsKeepTheOrderAndKindOfTheirParameters) {
    // Works before the services are built, and the configuration is compared before Boot.
    ProductAnalyticsComp::Activate();
    EXPECT_THAT(product->configuration,
                FieldsAre("product-analytics-key", true, std::chrono::seconds{300}, false, false, false, true));
    Boot(R"({"AnalyticsManager": {"ProductAnalyticsComp": {"m_debugLogsOnDevice": true}}})");

    // The empty value comes out as null and the quotes are escaped in the JSON but not in the log.
    // The last argument asks for a flush right after the event; "plain" goes without one.
    AnalyticsManager::CustomEvent("level_end", {{"result", "a \"win\""}, {"level", 3}, {"share", 0.5}, {"gone", {}}},
                                  true);
    EXPECT_EQ(engine.Infos().back(),
              "Event: level_end and params: \nresult: a \"win\"\nlevel: 3\nshare: 0.5\ngone: null");
    AnalyticsManager::CustomEvent("plain");
    // With neither advert nor error information the network reads "unknown" and the other details
    // read "NULL".
    AnalyticsManager::OnAdErrorEvent(nullptr, nullptr, {"inter"});
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(level_end {"result":"a \"win\"","level":3,"share":0.5,"gone":null})",
                                          "flush", "plain {}",
                                          R"(ad_display_error {"network":"unknown","error_message":"NULL",)"
                                          R"("error_code":"NULL","ad_load_failure_info":"NULL","placement":"inter"})"));
}

TEST_F(Analytics, EventsAreDroppedWithAnErrorUntilInitialised) {
    AnalyticsManager::CustomEvent("lost");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Orvane] Analytics Manager doesn't exist!"));
    EXPECT_THAT(Boot(R"({"AnalyticsManager": {"AnalyticsManager": {"useAutoInit": false}}})"), IsEmpty());
    // Two errors, as many as the banner events that a plain Boot sends: each is dropped and
    // reported.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("was not initialised"))));

    AnalyticsManager::Instance().Init();
    // The second Init is reported as an error but does no harm to the first, as the event below
    // still arrives.
    AnalyticsManager::Instance().Init();
    AnalyticsManager::RateUs(4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("for the second time")));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(rate_us {"rate_result":4})"));
}

TEST_F(Analytics, AttributionHearsOfEveryImpressionButTheSecondServiceOnlyOfEarnings) {
    Boot();
    // The first impression earns 0 and the second 0.25. The attribution file gets both after its
    // launch line, the impressions file just the second.
    sdk.rewarded.e_onRevenuePaid.Raise("free", {"free", "net", "REWARDED", 0});
    sdk.mediumRectangle.e_onRevenuePaid.Raise("paid", {"paid", "net", "MREC", 0.25});

    EXPECT_THAT(
        LinesOf("impressions.jsonl"),
        ElementsAre(R"({"time":1736942400,"event":"ad_impression","parameters":{"ad_platform":"house",)"
                    R"("ad_source":"net","ad_unit_name":"paid","ad_format":"MREC","value":0.25,"currency":"USD"}})"));
    EXPECT_THAT(LinesOf("attribution.jsonl"),
                ElementsAre(HasSubstr("launch"), HasSubstr(R"("amount":0.0,)"),
                            HasSubstr(R"({"network":"net","mediation_platform":3,"currency":"USD","amount":0.25,)"
                                      R"("custom_AdUnitIdentifier":"paid","ad_type":"MREC"})")));
}

TEST_F(Analytics, SecondServiceStaysOffWithoutItsDependencies) {
    // Answers the dependency check at once with a failure; a later call to either of the other
    // methods fails the test.
    struct Unavailable final : ImpressionAnalyticsSdk {
        void CheckAndFixDependencies(DependencyCallback a_done) override { a_done("Outdated"); }
        void EnableCollection() override { ADD_FAILURE(); }
        void LogEvent(const std::string&, const EventParameters&) override { ADD_FAILURE(); }
    };
    InstallSdk<ImpressionAnalyticsSdk>(std::make_shared<Unavailable>());
    Boot();
    // This impression earns something, so it would be logged if the service were on.
    sdk.rewarded.e_onRevenuePaid.Raise("paid", {"paid", "net", "REWARDED", 1});
    EXPECT_FALSE(ImpressionAnalyticsComp::Initialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Outdated")));
}

TEST_F(Analytics, KeysComeFromTheSettingsAndNoneIsLogged) {
    // Keeps the key that it is started with and ignores the other calls.
    struct KeptKey final : AttributionSdk {
        void SetDebug(bool) override {}
        void Initialize(const std::string& a_developerKey, Engine::Ref<ConversionListener>) override {
            key = a_developerKey;
        }
        void EnableConsentDataCollection() override {}
        void Start() override {}
        void LogAdRevenue(const AdRevenue&) override {}
        void SendEvent(const std::string&, const EventParameters&) override {}
        void Log(const std::string&, const std::string&) override {}
        std::string key;
    };
    const auto attribution = std::make_shared<KeptKey>();
    InstallSdk<AttributionSdk>(attribution);
    // The three keys share a word, so one search through the logs finds a leak of any of them.
    engine.WriteAsset("Resources/OrvaneCustomSettings.json", R"({"bUseRewardeds": true, "RewardedID": "unit",
        "MEDIATION_SDK_KEY": "secret-m", "ATTRIBUTION_SDK_KEY": "secret-a", "productAnalyticsKey": "secret-p"})");
    ProductAnalyticsComp::Activate();
    // Debug logging is switched on in three components and an advert is played, so that there is
    // much to search.
    Boot(R"({"AdsManager": {"MediationComp": {"m_showDebugLogs": true}}, "AnalyticsManager":
        {"ProductAnalyticsComp": {"m_debugLogsOnDevice": true}, "AttributionComp": {"m_debugMode": true}}})");
    AdsManager::ShowRewarded(SceneObject::Create("Asker"), nullptr, "claim_xp");
    engine.Advance(5.2);

    EXPECT_EQ(product->configuration.apiKey, "secret-p");
    EXPECT_EQ(attribution->key, "secret-a");
    // Proves that debug lines were written; without it the search below could pass on empty logs.
    EXPECT_THAT(engine.Infos(), Contains(HasSubstr("OnRewardedAdReceivedRewardEvent")));
    for (const auto* lines : {&engine.Infos(), &engine.Warnings(), &engine.Errors()}) {
        EXPECT_THAT(*lines, Each(Not(HasSubstr("secret"))));
    }
}

TEST_F(Analytics, LocalFilesAreCappedAndKeepTheNewestEvents) {
    const auto local = ProductAnalyticsSdk::CreateLocal();
    // 100 events of more than 8000 bytes each come to over 800,000 bytes, which may fill no more
    // than two files of limited size. The last event must stand at the end of the current file.
    for (int i = 0; i < 100; ++i) local->ReportEvent(std::to_string(i), ToJson({{"text", std::string(8000, 'x')}}));

    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator{EventFolder()}) {
        EXPECT_LE(file.file_size(), EventFile::kMaxBytes);
        ++files;
    }
    EXPECT_EQ(files, 2);
    EXPECT_THAT(LinesOf("product.jsonl").back(), HasSubstr(R"("event":"99")"));
}

TEST_F(Analytics, FolderThatCannotBeWrittenIsOneWarning) {
    // A plain file takes the name of the folder, so the folder cannot be made. The temporary
    // stream closes at the end of the statement, before Boot tries to write.
    std::ofstream{EventFolder()} << "in the way";
    Boot();
    // A second write to the attribution file, which must not warn again. It earns nothing, so the
    // impressions file is not involved.
    sdk.banner.e_onRevenuePaid.Raise("free", {});
    EXPECT_THAT(engine.Warnings(), ElementsAre(HasSubstr("attribution.jsonl")));
}

TEST_F(Analytics, ProfileRevenueAndMatchEventsKeepTheirNames) {
    Boot();
    const auto& productComp = *AnalyticsManager::Instance().Object().Get<ProductAnalyticsComp>();
    productComp.ABTestInitProfileAttributes("B");
    productComp.OnAdRevenuePaidEvent("unit", {.revenue = 0.5});
    // The profile attribute is flushed at once, the revenue is not.
    EXPECT_THAT(TakeEvents(), ElementsAre("profile ab_test_group=B", "flush", "revenue 0.5 USD"));

    const auto& attribution = *AnalyticsManager::Instance().Object().Get<AttributionComp>();
    attribution.OnRewardedShown("claim_xp");
    // The numbers 2 and 7 are sent as strings.
    attribution.GameEnd(2, 7);
    EXPECT_THAT(LinesOf("attribution.jsonl"),
                ElementsAre(HasSubstr("launch"), HasSubstr(R"("RV_finish","parameters":{"Placement":"claim_xp"})"),
                            HasSubstr(R"("CombatEnd","parameters":{"Place":"2","Kills":"7"})")));
}

}  // namespace
