/*
 * Drives the advert manager through full-screen adverts, the banner and the consent form in
 * stepped time. Most tests boot the services, ask for an advert, advance the engine and compare
 * three records: the code returned at once, the answers that the callback adds to results, and the
 * events that the recording analytics were sent. Failures are scripted through the hooks of sdk,
 * which have to be set before the load or display that they concern, so for the first loads before
 * Boot. TakeEvents and TakeErrors empty what they give, so a comparison covers just what came
 * since the last one.
 */
#include "engine/storage/Store.h"
#include "engine/ui/PointerRouter.h"
#include "services/ads/house/HouseTexts.h"
#include "tests/services/ServicesFixture.h"

using namespace Engine;
using namespace Orvane;
using namespace testing;

namespace {

// The display failure that these tests expect to be retried while another advert is loaded; with
// no spare it ends in a cancel.
constexpr int kRetriableError = -4205;

// Gives the exact text that RecordingProductAnalytics keeps, so the order and spacing of the JSON
// count. Funnel("watch", "banner", "banner", "available") gives video_ads_watch
// {"ad_type":"banner","placement":"banner","connection":1,"result":"available"}; the doubled
// braces are how fmt writes single ones.
std::string Funnel(std::string_view a_step, std::string_view a_type, std::string_view a_placement,
                   std::string_view a_result, int a_connection = 1) {
    return fmt::format(R"(video_ads_{} {{"ad_type":"{}","placement":"{}","connection":{},"result":"{}"}})", a_step,
                       a_type, a_placement, a_connection, a_result);
}

class Adverts : public Testing::ServicesFixture {
protected:
    // Each call adds an entry, so an advert that answered twice would show as two elements and not
    // pass for one.
    AdsManager::Callback Record() {
        return [this](bool a_success) { results.push_back(a_success); };
    }
    EResultCode ShowRewarded() { return AdsManager::ShowRewarded(asker, Record(), "add_lives"); }
    EResultCode ShowInter() { return AdsManager::ShowInter(asker, Record(), "inter"); }

    // The close button does not answer before three seconds, so the wait goes just past them.
    void SitThroughInterstitial() {
        engine.Advance(3.1);
        TapOn("AdClose");
    }

    // The optional lives inside the mutable lambda: the first display takes the code and leaves
    // nothing, so a retry goes through. Calling this again arms one more failure.
    void FailNextDisplay(int a_code) {
        sdk.displayError = [code = std::optional{a_code}](EAdType) mutable { return std::exchange(code, {}); };
    }

    void WriteSettings(std::string_view a_json) { engine.WriteAsset("Resources/OrvaneCustomSettings.json", a_json); }

    // The engine belongs to the base class and is built first, so it already runs when this object
    // is created. A scene load destroys the object, and then its callback is not run.
    Engine::Ref<SceneObject> asker = SceneObject::Create("Asker");
    std::vector<bool> results;
};

TEST_F(Adverts, WatchedRewardedAdvertHoldsTheGameForFiveSecondsAndPaysOnce) {
    Boot();
    const double before = Time::Now(EClock::Unscaled);
    ASSERT_EQ(ShowRewarded(), EResultCode::OK);
    engine.Advance(4.9);
    EXPECT_THAT(results, IsEmpty());
    // The unscaled clock stands still too while the advert is up, although the engine has been
    // stepped for 4.9 seconds.
    EXPECT_EQ(Time::Now(EClock::Unscaled), before);
    // The same point is hit during the advert and free after it, which shows that the advert takes
    // the touches and leaves nothing behind.
    EXPECT_NE(PointerRouter::HitAt({270, 480}), nullptr);

    engine.Advance(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_GT(Time::Now(EClock::Unscaled), before);
    EXPECT_EQ(PointerRouter::HitAt({270, 480}), nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre(Funnel("available", "rewarded", "add_lives", "available"),
                                          Funnel("started", "rewarded", "add_lives", "available"),
                                          Funnel("watch", "rewarded", "add_lives", "watched")));
    // Another rewarded advert is loaded by the time the first is over.
    EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(Adverts, RewardedAdvertClosedEarlyPaysNothingButStartsTheCooldown) {
    Boot();
    ShowRewarded();
    engine.Advance(1);
    TapOn("AdClose");
    // Goes well past the five seconds at which a watched advert pays, so a late second answer
    // would be seen in results.
    engine.Advance(6);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(TakeEvents(), ElementsAre(_, _, Funnel("watch", "rewarded", "add_lives", "canceled")));
    EXPECT_EQ(ShowInter(), EResultCode::ON_COOLDOWN);
}

TEST_F(Adverts, InterstitialClosesAfterThreeSecondsAndThenCoolsDownForThirty) {
    Boot();
    ASSERT_EQ(ShowInter(), EResultCode::OK);
    engine.Advance(2.8);
    // At 2.8 seconds the tap is too early and must change nothing; the helper then waits long
    // enough and closes the same advert.
    TapOn("AdClose");
    EXPECT_THAT(results, IsEmpty());
    SitThroughInterstitial();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeEvents(), ElementsAre(_, _, Funnel("watch", "interstitial", "inter", "available")));

    engine.Advance(29.9);
    EXPECT_EQ(ShowInter(), EResultCode::ON_COOLDOWN);
    // 30 - 29.9 leaves 0.1 seconds; the tolerance allows for time that passes in whole frames. The
    // next 0.2 seconds go past the end.
    EXPECT_NEAR(AdsManager::CooldownLeft(), 0.1, 0.04);
    engine.Advance(0.2);
    EXPECT_EQ(ShowInter(), EResultCode::OK);
}

// The failed display leaves a spare, so the manager finds an advert loaded and shows again. That
// display gets no code and plays its five seconds: the caller sees one success, while the events
// hold the error and a second "available" step with the result "waited".
TEST_F(Adverts, FailedDisplayIsRetriedWhenAnotherAdvertIsLoaded) {
    Boot();
    sdk.hasSpare = true;
    FailNextDisplay(kRetriableError);
    ShowRewarded();
    engine.Advance(5.2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Funnel("available", "rewarded", "add_lives", "available"),
                            Funnel("started", "rewarded", "add_lives", "available"),
                            R"(ad_display_error {"network":"house","error_message":"Scripted failure",)"
                            R"("error_code":"-4205","ad_load_failure_info":"NULL","placement":"add_lives"})",
                            Funnel("available", "rewarded", "add_lives", "waited"),
                            Funnel("watch", "rewarded", "add_lives", "watched")));

    FailNextDisplay(kRetriableError);
    // The forced call is needed because the rewarded advert has just started the cooldown, under
    // which ShowInter is refused.
    AdsManager::ShowInterForced(asker, Record(), "inter");
    SitThroughInterstitial();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(TakeEvents().back(), Funnel("watch", "interstitial", "inter", "waited"));
}

TEST_F(Adverts, AdvertThatCannotBeDisplayedIsCanceled) {
    Boot();
    // The first two codes are not retried even with a spare loaded; the third would be, but has no
    // spare. With both kinds of advert that makes six rounds.
    for (const auto& [code, hasSpare] :
         {std::pair{AdError::kAlreadyShowing, true}, {AdError::kActivitiesNotKept, true}, {kRetriableError, false}}) {
        for (const auto& [show, type] :
             {std::pair{&AdsManager::ShowRewarded, "rewarded"}, {&AdsManager::ShowInterForced, "interstitial"}}) {
            SCOPED_TRACE(fmt::format("{} {}", type, code));
            sdk.hasSpare = hasSpare;
            FailNextDisplay(code);
            ASSERT_EQ(show(asker, Record(), "here"), EResultCode::OK);
            engine.Advance(0.1);
            // Emptying results here lets each round see its own answer alone.
            EXPECT_THAT(std::exchange(results, {}), ElementsAre(false));
            EXPECT_THAT(TakeEvents(),
                        ElementsAre(_, _, StartsWith("ad_display_error"), Funnel("watch", type, "here", "canceled")));
        }
    }
}

TEST_F(Adverts, InterstitialStandsInForAMissingRewardedAdvertEvenWhenAdsFree) {
    // Set before Boot so that the very first rewarded load fails as well.
    sdk.loadFails = [](EAdType a_type) { return a_type == EAdType::REWARDED; };
    engine.Platform().SetWebAnswer(EWebResult::ConnectionError);
    Boot();
    AdsManager::CancelAllAds(true, false);
    EXPECT_EQ(ShowInter(), EResultCode::ADS_FREE);

    // The interstitial that ShowInter has just refused as ADS_FREE is shown when it replaces a
    // rewarded advert. It is recorded under the placement with "_i" added, and the connection flag
    // turns from 1 to 0 between the start and the end.
    ASSERT_TRUE(AdsManager::ShowRewardedWithSubstitution(asker, Record(), "claim_xp"));
    SitThroughInterstitial();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeEvents(), ElementsAre(Funnel("available", "interstitial", "claim_xp_i", "available"),
                                          Funnel("started", "interstitial", "claim_xp_i", "available"),
                                          Funnel("available", "interstitial", "claim_xp_i", "not_available", 0),
                                          Funnel("watch", "interstitial", "claim_xp_i", "not_available", 0)));
    EXPECT_THAT(engine.Warnings(), ElementsAre("[Orvane] Some problem with connection."));
}

TEST_F(Adverts, FailedLoadsAreRepeatedEveryThreeSeconds) {
    sdk.loadFails = [](EAdType) { return true; };
    Boot();
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(asker, Record(), "claim_xp"));
    EXPECT_THAT(engine.Platform().WebRequests(),
                ElementsAre(FieldsAre(StartsWith("https://"), std::chrono::seconds{3})));

    // After 2.7 seconds each of the two kinds has been asked for once; 0.5 more pass the
    // three-second mark and bring the second round.
    engine.Advance(2.7);
    EXPECT_THAT(sdk.loadsAsked, ElementsAre(Pair(_, 1), Pair(_, 1)));
    engine.Advance(0.5);
    EXPECT_THAT(sdk.loadsAsked, ElementsAre(Pair(_, 2), Pair(_, 2)));
    // From the third round on rewarded adverts load while interstitials still fail, so the
    // substitution goes the other way and adds "_r" to the placement.
    sdk.loadFails = [](EAdType a_type) { return a_type == EAdType::INTER; };
    engine.Advance(3);
    EXPECT_TRUE(AdsManager::ShowInterWithSubstitution(asker, Record(), "inter"));
    EXPECT_THAT(TakeEvents(), ElementsAre(Funnel("available", "rewarded", "inter_r", "available"), _));
}

TEST_F(Adverts, CallbackFindsItsAdvertOverAndMayAskForAnother) {
    Boot();
    AdsManager::ShowRewarded(
        asker,
        [this](bool) {
            // When the callback runs, the "watch" event is already sent and the cooldown has
            // begun, yet the manager is free to show another advert from inside it.
            EXPECT_EQ(TakeEvents().back(), Funnel("watch", "rewarded", "claim_xp", "watched"));
            EXPECT_EQ(ShowInter(), EResultCode::ON_COOLDOWN);
            EXPECT_EQ(AdsManager::ShowInterForced(asker, Record(), "inter"), EResultCode::OK);
        },
        "claim_xp");
    engine.Advance(5.1);
    // Time is still suspended because the advert asked for by the callback is now up. Only that
    // one uses Record, hence the single result below.
    EXPECT_TRUE(Time::IsSuspended());
    SitThroughInterstitial();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Adverts, RequestDuringAnAdvertIsRefusedAndTheFirstStillPays) {
    Boot();
    ShowRewarded();
    EXPECT_EQ(ShowRewarded(), EResultCode::ERROR);
    EXPECT_EQ(ShowInter(), EResultCode::ERROR);
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(asker, nullptr, "other"));
    engine.Advance(5.1);
    // The first two refused requests passed Record too, so a single entry shows that their
    // callbacks were not run.
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Adverts, AdvertOutlivesTheSceneButItsAskerIsNotCalledBack) {
    engine.WriteAsset("Scenes/Lobby.json", "{}");
    Boot();
    ShowRewarded();
    // Loading the scene destroys asker while the advert plays on: 1 + 4.2 seconds take it past its
    // end, its three events are sent, and an error takes the place of the callback.
    Scenes::Load(1);
    engine.Advance(1);
    EXPECT_TRUE(Time::IsSuspended());
    engine.Advance(4.2);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Orvane] Ads Instigator was destroyed or nulled"));
    EXPECT_THAT(TakeEvents(), SizeIs(3));
}

TEST_F(Adverts, BannerTakesTheBottomStripUntilBannersAreCanceled) {
    HouseTexts::SetTranslator([](const std::string& a_key) { return "translated " + a_key; });
    EXPECT_THAT(Boot(), ElementsAre(Funnel("available", "banner", "banner", "available"),
                                    Funnel("started", "banner", "banner", "available")));
    AdsManager::ToggleBanner(true);
    engine.Advance(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre(Funnel("watch", "banner", "banner", "available")));
    // The top edge of the strip lies between 69 and 71, so the banner is hit at the lower point
    // and missed at the upper.
    EXPECT_NE(PointerRouter::HitAt({270, 69}), nullptr);
    EXPECT_EQ(PointerRouter::HitAt({270, 71}), nullptr);
    EXPECT_EQ(Scenes::Find<Label>()->Text(), "translated SID_AD_BANNER");

    AdsManager::CancelAllAds(false, true);
    AdsManager::ToggleBanner(true);
    EXPECT_EQ(PointerRouter::HitAt({270, 69}), nullptr);
    // Raised by hand, as an SDK might after the cancel: the loads are still recorded as
    // "available" steps, but no "started" follows as it does at Boot.
    sdk.banner.e_onLoaded.Raise("unit", {});
    sdk.banner.e_onLoadFailed.Raise("unit", {});
    EXPECT_THAT(TakeEvents(), ElementsAre(Funnel("available", "banner", "banner", "available"),
                                          Funnel("available", "banner", "banner", "not_available")));
}

TEST_F(Adverts, ConsentIsAskedForInItsRegionAndCanBeChanged) {
    WriteSettings(R"({"MEDIATION_SDK_KEY": "key", "inConsentRegion": true})");
    Boot();
    engine.Advance(0.5);
    TapOn("Decline");
    // The default of -1 tells an answer that was never stored from a refusal, which is stored as
    // 0.
    EXPECT_EQ(Store::GetInt(HouseConsentForm::kAnswerKey, -1), 0);

    // The settings button brings the form back after an answer, and the new answer replaces the
    // old one.
    engine.Build(R"({"Canvas": {"screen": true}, "children": [
        {"name": "Privacy", "rect": {"size": 200}, "Button": {}, "UIUMPSettingsButton": {}}]})");
    TapOn("Privacy");
    TapOn("Accept");
    EXPECT_EQ(Store::GetInt(HouseConsentForm::kAnswerKey, -1), 1);
    EXPECT_EQ(Scenes::Find<HouseConsentForm>(), nullptr);
}

TEST_F(Adverts, ConsentStaysOutOfSightElsewhere) {
    Boot();
    engine.Advance(0.5);
    EXPECT_EQ(Scenes::Find<HouseConsentForm>(), nullptr);
    // With no consent region in the settings the button's object switches itself off.
    EXPECT_FALSE(engine.Build(R"({"Button": {}, "UIUMPSettingsButton": {}})").IsActive());
}

TEST_F(Adverts, EmptyKeyNeverBecomesReady) {
    WriteSettings("{}");
    // Boot cannot be used here, because it expects the manager to become ready.
    Assets::Instantiate("Services");
    EXPECT_FALSE(engine.AdvanceUntil(AdsManager::Ready, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Orvane] Cant init SDK with a null SDK key!"));
}

TEST_F(Adverts, MissingEmptyAndSecondManagersAreReported) {
    EXPECT_EQ(ShowRewarded(), EResultCode::ERROR);
    // Instance makes a bare manager, which answers NOT_LOADED where having none answers ERROR. It
    // is destroyed before the first Boot, so that the complaints about duplicates come from the
    // second Boot alone.
    AdsManager::Instance();
    engine.Step();
    EXPECT_EQ(ShowInter(), EResultCode::NOT_LOADED);
    AdsManager::Destroy(true);

    WriteSettings(R"({"MEDIATION_SDK_KEY": "key"})");
    Boot();
    Boot();
    EXPECT_THAT(Scenes::FindAll<AdsManager>(), SizeIs(1));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Orvane] Ads Manager doesn't exist!", "[Orvane] AdsManager wasn't created yet!",
                            "[Orvane] Two AdsManagers at the same time!", "Already have Analytics on scene!"));
}

}  // namespace
