/*
 * Runs the mediation SDK through a chain of callbacks. Init subscribes and starts the SDK; its
 * answer reaches OnMediationInitialized, which attaches the handlers of the formats switched on in
 * the settings and requests the first full-screen loads. From then on a full-screen format refills
 * itself: a failed load is retried after kReloadDelay, and a dismissal or a failed display
 * requests the next load. The handlers pass outcomes on as this component's own events, and
 * m_showedInfo keeps a dismissal that follows the reward from reporting a second result.
 */
#include "services/ads/MediationComp.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "services/ads/SdkSlot.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr double kReloadDelay = 3;

MediationSdk& Sdk() {
    return CurrentSdk<MediationSdk>();
}

// An empty setting leaves o_adUnit as it was, so a format without an id goes on under the
// placeholder kNoAdUnit and the SDK is still called with it.
void CopyAdUnit(std::string_view a_format, const std::string& a_setting, std::string& o_adUnit) {
    if (a_setting.empty()) return Log::Error("[Orvane] {} ID in Settings is Empty!", a_format);
    o_adUnit = a_setting;
}

void StartAnalytics() {
    using OrvaneAnalytics::AnalyticsManager;
    // A scene without analytics is logged, and the adverts carry on. With useAutoInit off, the
    // manager is not initialised from here.
    if (!AnalyticsManager::Exist()) {
        Log::Error("[Orvane] Error in initializing Analytics! It doesn't exist on Scene!");
    } else if (AnalyticsManager::Instance().useAutoInit) {
        AnalyticsManager::Instance().Init();
    }
}

std::string ToText(const Impression& a_impression) {
    return fmt::format("{} from {} for {} USD", a_impression.format, a_impression.network, a_impression.revenue);
}

}  // namespace

ENGINE_COMPONENT(MediationComp);

void MediationComp::Init(const OrvaneCustomSettings& a_settings) {
    m_settings = a_settings;
    if (m_settings.MEDIATION_SDK_KEY.empty()) return Log::Error("[Orvane] Cant init SDK with a null SDK key!");
    // Subscribed before the SDK starts, so that its answer cannot arrive without a listener.
    Sdk().e_onInitialized.Subscribe(*this, &MediationComp::OnMediationInitialized);
    InitSDK();
}

// Stays false until OnMediationInitialized has finished. A format switched off in the settings is
// still looked up, under the placeholder id, as its own was never copied.
bool MediationComp::IsReady(bool a_isRewarded) const {
    if (!m_initialized) return false;
    return a_isRewarded ? Sdk().IsLoaded(EAdType::REWARDED, m_rewardedID)
                        : Sdk().IsLoaded(EAdType::INTER, m_interstitialID);
}

// Without a loaded advert this does nothing and raises no event, so a caller that waits for
// e_onFinishAds has to check IsReady(true) first. ShowInterstitial reports the same case by
// returning false.
void MediationComp::ShowRewarded() {
    if (IsReady(true)) Sdk().Show(EAdType::REWARDED, m_rewardedID);
}

void MediationComp::CancelRewardedAd() {
    m_showedInfo.reset();
    e_onFinishAds.Raise(false);
}

bool MediationComp::ShowInterstitial() {
    if (!IsReady(false)) return false;
    Sdk().Show(EAdType::INTER, m_interstitialID);
    return true;
}

// Tells listeners that the interstitial ended without being displayed. The SDK is not called, and
// no new load is requested.
void MediationComp::CancelInterAd() {
    e_onInterDismissed.Raise(false);
}

void MediationComp::ShowBanner(bool a_show, EBannerPosition a_position) {
    if (!m_initialized) return;
    // Moved before it is shown, so that it does not appear at its former edge. Hiding ignores
    // a_position.
    if (a_show) Sdk().MoveBanner(m_bannerID, a_position);
    Sdk().SetBannerShown(m_bannerID, a_show);
}

void MediationComp::UnsubscribeAll() {
    Sdk().rewarded.Unsubscribe(*this);
    Sdk().interstitial.Unsubscribe(*this);
}

void MediationComp::Describe(Fields& a_fields) {
    a_fields.Optional("m_showDebugLogs", m_showDebugLogs);
}

void MediationComp::OnDestroy() {
    if (m_initialized) UnsubscribeAll();
}

void MediationComp::InitSDK() {
    Sdk().Initialize();
    Sdk().SetVerboseLogging(m_showDebugLogs);
}

void MediationComp::OnMediationInitialized(const MediationConfiguration&) {
    if (m_settings.bShowMediationDebugger) Sdk().ShowDebugger();
    if (m_settings.bUseBanners) InitializeBannerAds();
    if (m_settings.bUseRewardeds) InitializeRewardedAds();
    if (m_settings.bUseInters) InitializeInterstitialAds();
    Log::Info("[Orvane] The mediation SDK is initialised");
    StartAnalytics();
    // Opens IsReady and ShowBanner, which refuse while this is false; by now the handlers are
    // attached and the ad units in use are copied.
    m_initialized = true;
}

void MediationComp::InitializeBannerAds() {
    AdCallbacks& banner = Sdk().banner;
    banner.e_onLoaded.Subscribe(*this, &MediationComp::OnBannerAdLoadedEvent);
    banner.e_onLoadFailed.Subscribe(*this, &MediationComp::OnBannerAdLoadFailedEvent);
    banner.e_onRevenuePaid.Subscribe(*this, &MediationComp::OnBannerAdRevenuePaidEvent);
    // Copied before CreateBanner, as the later background, move and show calls address the banner
    // by this same id. No Load follows: that call serves the full-screen types.
    CopyAdUnit("Banner", m_settings.BannerID, m_bannerID);
    Sdk().CreateBanner(m_bannerID, EBannerPosition::BottomCenter);
    Sdk().SetBannerBackground(m_bannerID, m_settings.BannerBackground);
    e_onBannerInitialized.Raise();
}

void MediationComp::InitializeRewardedAds() {
    // Attached before the first load, so that its result finds a listener. A handler may take
    // fewer arguments than the event carries: OnRewardedAdLoadFailedEvent takes none.
    AdCallbacks& rewarded = Sdk().rewarded;
    rewarded.e_onLoaded.Subscribe(*this, &MediationComp::OnRewardedAdLoadedEvent);
    rewarded.e_onLoadFailed.Subscribe(*this, &MediationComp::OnRewardedAdLoadFailedEvent);
    rewarded.e_onDisplayed.Subscribe(*this, &MediationComp::OnRewardedAdDisplayedEvent);
    rewarded.e_onHidden.Subscribe(*this, &MediationComp::OnRewardedAdDismissedEvent);
    rewarded.e_onDisplayFailed.Subscribe(*this, &MediationComp::OnRewardedAdFailedToDisplayEvent);
    rewarded.e_onRewardReceived.Subscribe(*this, &MediationComp::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void MediationComp::InitializeInterstitialAds() {
    // e_onDisplayed is left out: an interstitial has no reward to track, so its dismissal alone
    // counts as success.
    AdCallbacks& interstitial = Sdk().interstitial;
    interstitial.e_onLoaded.Subscribe(*this, &MediationComp::OnInterstitialLoadedEvent);
    interstitial.e_onLoadFailed.Subscribe(*this, &MediationComp::OnInterstitialFailedEvent);
    interstitial.e_onHidden.Subscribe(*this, &MediationComp::OnInterstitialDismissedEvent);
    interstitial.e_onDisplayFailed.Subscribe(*this, &MediationComp::OnInterstitialFailedToDisplayEvent);
    LoadInterstitial();
}

void MediationComp::LoadRewardedAd() {
    // std::exchange returns the old flag and clears it, so the id is copied, or its absence
    // logged, on the first call only; reloads reuse m_rewardedID.
    if (std::exchange(isFirstLoad_rew, false)) CopyAdUnit("Rewarded", m_settings.RewardedID, m_rewardedID);
    Sdk().Load(EAdType::REWARDED, m_rewardedID);
}

void MediationComp::LoadInterstitial() {
    if (std::exchange(m_isFirstLoadForInter, false)) {
        CopyAdUnit("Interstitial", m_settings.InterstitialID, m_interstitialID);
    }
    Sdk().Load(EAdType::INTER, m_interstitialID);
}

void MediationComp::DebugLog(std::string_view a_line) const {
    if (m_showDebugLogs) Log::Info("{}", a_line);
}

void MediationComp::OnBannerAdLoadedEvent(const std::string& a_adUnit, const Impression& a_impression) {
    DebugLog(fmt::format("OnBannerAdLoadedEvent invoked. {}, {}", a_adUnit, ToText(a_impression)));
    // Listeners get one non-null pointer: the impression here, the error in
    // OnBannerAdLoadFailedEvent. Both point at the callback's arguments, so do not keep them after
    // the call.
    e_onBannerLoaded.Raise(&a_impression, nullptr);
}

void MediationComp::OnBannerAdLoadFailedEvent(const std::string& a_adUnit, const AdError& a_error) {
    DebugLog(fmt::format("OnBannerAdLoadFailedEvent invoked. {}, {} ({})", a_adUnit, a_error.message, a_error.code));
    e_onBannerLoaded.Raise(nullptr, &a_error);
}

void MediationComp::OnBannerAdRevenuePaidEvent(const std::string& a_adUnit, const Impression& a_impression) {
    DebugLog(fmt::format("OnBannerAdRevenuePaidEvent invoked. {}, {}", a_adUnit, ToText(a_impression)));
    e_onBannerRevenuePaid.Raise(a_impression);
}

void MediationComp::OnRewardedAdLoadedEvent(const std::string&, const Impression& a_impression) {
    e_onAdLoaded.Raise(true);
    m_showedInfo = a_impression;
    DebugLog("OnRewardedAdLoadedEvent invoked");
}

void MediationComp::OnRewardedAdLoadFailedEvent() {
    // There is no retry limit: a failed load schedules another attempt, and the delay keeps an
    // offline device from asking again at once.
    CallLater("LoadRewardedAd", kReloadDelay, [this] { LoadRewardedAd(); });
    DebugLog("OnRewardedAdLoadFailedEvent invoked");
}

void MediationComp::OnRewardedAdDisplayedEvent(const std::string&, const Impression& a_impression) {
    DebugLog("OnRewardedAdDisplayedEvent invoked");
    m_showedInfo = a_impression;
}

void MediationComp::OnRewardedAdReceivedRewardEvent() {
    DebugLog("OnRewardedAdReceivedRewardEvent invoked");
    // Reading and emptying m_showedInfo in one step settles the result before listeners run.
    // Reward, then dismissal: true is raised here, and OnRewardedAdDismissedEvent finds it empty
    // and raises nothing more. Dismissal without a reward: it is still filled, so CancelRewardedAd
    // raises false.
    e_onFinishAds.Raise(std::exchange(m_showedInfo, std::nullopt).has_value());
}

void MediationComp::OnRewardedAdDismissedEvent() {
    DebugLog("OnRewardedAdDismissedEvent invoked");
    if (m_showedInfo) CancelRewardedAd();
    LoadRewardedAd();
}

void MediationComp::OnRewardedAdFailedToDisplayEvent(const std::string&, const Impression& a_impression,
                                                     const AdError& a_error) {
    DebugLog("OnRewardedAdFailedToDisplayEvent invoked");
    // Cleared so that the failure is reported through e_onAdFailedToDisplay alone, without an
    // e_onFinishAds from the dismissal handler.
    m_showedInfo.reset();
    e_onAdFailedToDisplay.Raise(a_impression, a_error, EAdType::REWARDED);
    LoadRewardedAd();
}

void MediationComp::OnInterstitialLoadedEvent() {
    e_onAdLoaded.Raise(false);
}

void MediationComp::OnInterstitialFailedEvent() {
    CallLater("LoadInterstitial", kReloadDelay, [this] { LoadInterstitial(); });
    Log::Warning("OnInterstitialFailedEvent");
}

void MediationComp::OnInterstitialFailedToDisplayEvent(const std::string&, const Impression& a_impression,
                                                       const AdError& a_error) {
    DebugLog("OnInterstitialFailedToDisplayEvent invoked");
    LoadInterstitial();
    e_onAdFailedToDisplay.Raise(a_impression, a_error, EAdType::INTER);
    Log::Warning("InterstitialFailedToDisplayEvent");
}

void MediationComp::OnInterstitialDismissedEvent() {
    DebugLog("OnInterstitialDismissedEvent invoked");
    // The next load is requested before listeners hear of the dismissal, so it does not depend on
    // what they do.
    LoadInterstitial();
    e_onInterDismissed.Raise(true);
}

}  // namespace Orvane
