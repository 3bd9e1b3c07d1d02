/*
 * Shows rewarded and interstitial adverts one at a time, toggles the banner and reports the steps
 * through events. A request passes its checks, TryShow stores the callback and the instigator, and
 * ShowAdInner sets m_currentAdInfo and starts the display. Events of the mediation component later
 * lead to EndAd, which clears this state, reports the result and runs the callback. While
 * m_currentAdInfo is set, new requests get ERROR. InitMediationInternal must run first, at start
 * or on request, as it subscribes to those events.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "services/ads/MediationComp.h"
#include "services/ads/SdkSlot.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr std::chrono::seconds kPingTimeout{3};
constexpr const char* kBannerPlacement = "banner";

float GameClock() {
    return static_cast<float>(Time::Now());
}

}  // namespace

ENGINE_COMPONENT(AdsManager);

AdsManager& AdsManager::Instance() {
    if (Exist()) return *Find();
    Log::Error("[Orvane] AdsManager wasn't created yet!");
    return CreateOnNewObject();
}

bool AdsManager::Ready() {
    // m_ready says only that the setup here has run; the mediation component may still be
    // initializing after that.
    return Exist() && Find()->m_ready && Find()->m_mediationComp && Find()->m_mediationComp->IsInitialized();
}

OrvaneCustomSettings AdsManager::LoadOrvaneCustomSettings() {
    const std::string file = fmt::format("Resources/{}.json", SETTINGS_FILE_NAME);
    return Assets::Load<OrvaneCustomSettings>(file).value_or(OrvaneCustomSettings{});
}

EResultCode AdsManager::ShowRewarded(Instigator a_instigator, Callback a_callback, const std::string& a_placement) {
    AdsManager* manager = FindOrComplain();
    if (!manager) return EResultCode::ERROR;
    const EResultCode result =
        manager->TryShow(EAdType::REWARDED, std::move(a_instigator), std::move(a_callback), a_placement);
    // Finds out whether a lost connection may be the cause. The caller gets NOT_LOADED without
    // waiting for the answer.
    if (result == EResultCode::NOT_LOADED) manager->StartRoutine(manager->Ping());
    return result;
}

EResultCode AdsManager::ShowInter(Instigator a_instigator, Callback a_callback, const std::string& a_placement) {
    AdsManager* manager = FindOrComplain();
    if (!manager || manager->m_currentAdInfo) return EResultCode::ERROR;
    if (!manager->m_intersOn) return EResultCode::ADS_FREE;
    if (!manager->IsCooldownElapsed()) return EResultCode::ON_COOLDOWN;
    return ShowInterForced(std::move(a_instigator), std::move(a_callback), a_placement);
}

EResultCode AdsManager::ShowInter(const std::string& a_placement) {
    return ShowInter(nullptr, nullptr, a_placement);
}

// Skips the m_intersOn and cooldown checks, but a running advert or a missing one still stops it.
EResultCode AdsManager::ShowInterForced(Instigator a_instigator, Callback a_callback, const std::string& a_placement) {
    if (!Exist()) return EResultCode::ERROR;
    return Find()->TryShow(EAdType::INTER, std::move(a_instigator), std::move(a_callback), a_placement);
}

bool AdsManager::ShowRewardedWithSubstitution(Instigator a_instigator, Callback a_callback,
                                              const std::string& a_placement) {
    // EndAd runs a callback only with an instigator, so a request without one is refused before
    // anything is shown.
    if (!a_instigator) return false;
    // Passed as copies, because the substitute below may need both again.
    const EResultCode result = ShowRewarded(a_instigator, a_callback, a_placement);
    // Only NOT_LOADED leads to the substitute; every other failure gives false. A placement of
    // revive is then reported as revive_i.
    if (result != EResultCode::NOT_LOADED) return result == EResultCode::OK;
    return ShowInterForced(std::move(a_instigator), std::move(a_callback), a_placement + "_i") == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(Instigator a_instigator, Callback a_callback,
                                           const std::string& a_placement) {
    if (!a_instigator) return false;
    const EResultCode result = ShowInter(a_instigator, a_callback, a_placement);
    // ADS_FREE and ON_COOLDOWN also end here, so no rewarded advert replaces an interstitial that
    // these rules held back.
    if (result != EResultCode::NOT_LOADED) return result == EResultCode::OK;
    return ShowRewarded(std::move(a_instigator), std::move(a_callback), a_placement + "_r") == EResultCode::OK;
}

bool AdsManager::HasLoadedAd(EAdType a_type) {
    const AdsManager* manager = Find();
    if (!manager) return false;
    if (a_type == EAdType::BANNER) {
        Log::Error("[Orvane] Can't use this for banners!");
        return false;
    }
    // Follows the checks of ShowInter, not those of ShowInterForced. A running advert isn't
    // considered, so a show may still return ERROR after this gave true.
    const bool allowed = a_type == EAdType::REWARDED || (manager->m_intersOn && manager->IsCooldownElapsed());
    return allowed && manager->IsLoaded(a_type);
}

void AdsManager::CancelAllAds(bool a_disableInters, bool a_disableBanners) {
    AdsManager* manager = FindOrComplain();
    if (!manager) return;
    if (a_disableInters) manager->m_intersOn = false;
    if (a_disableBanners) {
        manager->m_canShowBanner = false;
        ToggleBanner(false);
    }
}

void AdsManager::ToggleBanner(bool a_show, EBannerPosition a_position) {
    const AdsManager* manager = FindOrComplain();
    if (!manager || !manager->m_mediationComp) return;
    // After banners are cancelled, a request to show one turns into a request to hide it.
    manager->m_mediationComp->ShowBanner(a_show && manager->m_canShowBanner, a_position);
}

float AdsManager::CooldownLeft() {
    // Last shown at 100 with a cooldown of 30, at 110 this gives 20. It goes below zero once the
    // time has passed, and is -1 without a manager.
    return Exist() ? Find()->m_lastInterShown + static_cast<float>(GetCooldownBetweenInters()) - GameClock() : -1;
}

int AdsManager::GetCooldownBetweenInters() {
    return Exist() ? Find()->m_cooldownBetweenInterstitials : 0;
}

void AdsManager::RestartInterstitialCooldown() {
    if (Exist()) Find()->RestartInterCooldown();
}

bool AdsManager::IsGDPR() {
    // False may also mean that the answer isn't known yet, because the SDK is asked only once
    // Ready holds.
    return Ready() && CurrentSdk<MediationSdk>().Configuration().consentGeography == EConsentGeography::Gdpr;
}

void AdsManager::ShowCMPFlow() {
    if (!Ready()) return;
    CurrentSdk<MediationSdk>().ShowConsentForm([](const std::optional<AdError>& a_error) {
        if (a_error) Log::Error("{}", a_error->message);
    });
}

void AdsManager::StartInitializationFlow() {
    InitMediationInternal();
}

void AdsManager::SetCallback(Callback a_callback, Instigator a_instigator) {
    m_callbackPending = std::move(a_callback);
    m_adsInstigatorObj = std::move(a_instigator);
}

bool AdsManager::IsCooldownElapsed() const {
    // The comparison is strict: after exactly 30 seconds of a 30-second cooldown the answer is
    // still no.
    return GameClock() - m_lastInterShown > static_cast<float>(m_cooldownBetweenInterstitials);
}

void AdsManager::RestartInterCooldown() {
    // A cooldown of 0 leaves m_lastInterShown alone; set to the present moment, it would fail the
    // strict comparison until the clock moved on.
    if (m_cooldownBetweenInterstitials >= 1) m_lastInterShown = GameClock();
}

void AdsManager::Describe(Fields& a_fields) {
    a_fields.Optional("m_initializeOnStart", m_initializeOnStart);
    a_fields.Optional("m_cooldownBetweenInterstitials", m_cooldownBetweenInterstitials);
}

AdsManager* AdsManager::FindOrComplain() {
    if (!Exist()) Log::Error("[Orvane] Ads Manager doesn't exist!");
    return Find();
}

void AdsManager::OnCreate() {
    if (!BecomeInstance()) return Log::Error("[Orvane] Two AdsManagers at the same time!");
    m_mediationComp = Object().Get<MediationComp>();
}

void AdsManager::OnStart() {
    if (m_initializeOnStart) InitMediationInternal();
}

void AdsManager::InitMediationInternal() {
    if (m_ready) return;  // Subscribed twice, it would hear of every advert twice.
    // With a cooldown of 30 this is -30, so the first interstitial needn't wait once the clock has
    // passed 0.
    m_lastInterShown = static_cast<float>(-m_cooldownBetweenInterstitials);
    m_orvaneSettings = LoadOrvaneCustomSettings();
    if (MediationComp* mediation = m_mediationComp.Get()) {
        mediation->Init(m_orvaneSettings);
        mediation->e_onFinishAds.Subscribe(*this, &AdsManager::Mediation_OnFinishAdsEvent);
        mediation->e_onAdLoaded.Subscribe(*this, &AdsManager::Mediation_OnAdLoadedEvent);
        mediation->e_onInterDismissed.Subscribe(*this, &AdsManager::Mediation_OnInterDismissedEvent);
        mediation->e_onAdFailedToDisplay.Subscribe(*this, &AdsManager::Mediation_OnAdFailedToDisplayEvent);
        mediation->e_onBannerRevenuePaid.Subscribe(*this, &AdsManager::Mediation_OnBannerRevenueEvent);
        mediation->e_onBannerLoaded.Subscribe(*this, &AdsManager::Mediation_OnBannerLoadedEvent);
    }
    // Set before the event, so that a listener that asks for initialization again returns at once.
    m_ready = true;
    e_onAdsManagerInitialized.Raise();
}

bool AdsManager::IsLoaded(EAdType a_type) const {
    // Anything but REWARDED asks about interstitials, so BANNER must not be passed.
    return m_mediationComp && m_mediationComp->IsReady(a_type == EAdType::REWARDED);
}

EResultCode AdsManager::TryShow(EAdType a_type, Instigator a_instigator, Callback a_callback,
                                const std::string& a_placement) {
    // Tested before SetCallback, or the running advert would lose its callback.
    if (m_currentAdInfo) return EResultCode::ERROR;
    if (!IsLoaded(a_type)) return EResultCode::NOT_LOADED;
    SetCallback(std::move(a_callback), std::move(a_instigator));
    ShowAdInner(a_type, a_placement);
    return EResultCode::OK;
}

void AdsManager::ShowAdInner(EAdType a_type, const std::string& a_placement) {
    // Set before the events and the display, so that a listener asking for another advert gets
    // ERROR, and an early failure finds its advert.
    m_currentAdInfo = AdInfo{a_placement, a_type};
    e_onAdAvailable.Raise(*m_currentAdInfo);
    e_onAdStarted.Raise(*m_currentAdInfo);
    Display(a_type);
}

void AdsManager::Display(EAdType a_type) {
    if (a_type == EAdType::REWARDED) {
        m_mediationComp->ShowRewarded();
    } else {
        m_mediationComp->ShowInterstitial();
    }
}

void AdsManager::DisplayAgain() {
    // A retry keeps the advert's placement and callback, reports kWaited and raises no second
    // e_onAdStarted. Callers must have checked m_currentAdInfo.
    m_currentAdInfo->Availability = AdAvailability::kWaited;
    e_onAdAvailable.Raise(*m_currentAdInfo);
    Display(m_currentAdInfo->AdType);
}

void AdsManager::EndAd(EAdType a_type, bool a_success) {
    // A late word about an earlier advert must not end the one that its callback has started.
    if (m_currentAdInfo && m_currentAdInfo->AdType != a_type) return;

    // The callback may ask for another advert, so this one is over in every respect before it runs.
    const Instigator instigator = std::exchange(m_adsInstigatorObj, nullptr);
    const Callback callback = std::exchange(m_callbackPending, nullptr);
    std::optional<AdInfo> ended = std::exchange(m_currentAdInfo, std::nullopt);
    const bool rewarded = a_type == EAdType::REWARDED;
    // A rewarded advert delays the next interstitial as well. An interstitial's end counts even
    // when no advert is current, a rewarded one's doesn't.
    if (ended || !rewarded) RestartInterCooldown();
    if (ended) {
        // A completed interstitial keeps the value it had, such as kWaited after a retry.
        if (!a_success) ended->Availability = AdAvailability::kCanceled;
        if (a_success && rewarded) ended->Availability = AdAvailability::kWatched;
        e_onAdShown.Raise(*ended);
    }

    if (!instigator && rewarded) Log::Error("[Orvane] Ads Instigator was destroyed or nulled");
    if (instigator && callback) callback(a_success);
}

Task<> AdsManager::Ping() {
    const EWebResult result = co_await Device::Head(m_orvaneSettings.connectivityCheckUrl, kPingTimeout);
    const bool online = result != EWebResult::ConnectionError && result != EWebResult::ProtocolError;
    if (!online) Log::Warning("[Orvane] Some problem with connection.");
    OnPingComplete(online);
}

void AdsManager::OnPingComplete(bool a_online) {
    if (m_currentAdInfo) {
        m_currentAdInfo->Availability = AdAvailability::kNotAvailable;
        m_currentAdInfo->HasInternet = a_online;
        e_onAdAvailable.Raise(*m_currentAdInfo);
    }
    m_hasInternet = a_online;
}

void AdsManager::Mediation_OnFinishAdsEvent(bool a_finished) {
    EndAd(EAdType::REWARDED, a_finished);
}

void AdsManager::Mediation_OnAdLoadedEvent(bool a_isRewarded) {
    if (a_isRewarded) e_onNewRewardedLoaded.Raise();
}

void AdsManager::Mediation_OnInterDismissedEvent(bool a_displayed) {
    EndAd(EAdType::INTER, a_displayed);
}

void AdsManager::Mediation_OnAdFailedToDisplayEvent(const Impression& a_impression, const AdError& a_error,
                                                    EAdType a_type) {
    // Raised before the retry or the cancelling, while m_currentAdInfo still describes the failed
    // advert.
    e_onAdDisplayError.Raise(&a_impression, &a_error, m_currentAdInfo.value_or(AdInfo{"unknown", a_type}));
    // These two errors go straight to cancelling, even if another advert is loaded.
    const bool retry = a_error.code != AdError::kAlreadyShowing && a_error.code != AdError::kActivitiesNotKept;
    if (a_type == EAdType::REWARDED) {
        ProccessRewardError(retry);
    } else {
        ProccessInterError(retry);
    }
}

void AdsManager::Mediation_OnBannerRevenueEvent(const Impression&) {
    e_onAdShown.Raise({kBannerPlacement, EAdType::BANNER, m_hasInternet, AdAvailability::kAvailable});
}

void AdsManager::Mediation_OnBannerLoadedEvent(const Impression*, const AdError* a_error) {
    const AdInfo info{kBannerPlacement, EAdType::BANNER, m_hasInternet,
                      a_error ? AdAvailability::kNotAvailable : AdAvailability::kAvailable};
    e_onAdAvailable.Raise(info);
    // A banner that loads after banners were cancelled is reported as available but not as
    // started.
    if (!a_error && m_canShowBanner) e_onAdStarted.Raise(info);
}

void AdsManager::ProccessRewardError(bool a_retry) {
    // Rewarded retries also need a waiting callback; interstitials may have none. Without a retry
    // m_currentAdInfo isn't cleared in this method, but in EndAd, which the finish event calls.
    if (a_retry && IsLoaded(EAdType::REWARDED) && m_currentAdInfo && m_callbackPending) return DisplayAgain();
    m_mediationComp->CancelRewardedAd();
}

void AdsManager::ProccessInterError(bool a_retry) {
    if (a_retry && IsLoaded(EAdType::INTER) && m_currentAdInfo) return DisplayAgain();
    m_mediationComp->CancelInterAd();
}

}  // namespace Orvane
