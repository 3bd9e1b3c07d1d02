#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/ads/AdInfo.h"
#include "services/ads/MediationSdk.h"
#include "services/ads/OrvaneCustomSettings.h"
#include "services/ads/SingleInstance.h"

namespace Orvane {

class MediationComp;

/// The game's way to adverts: shows them for named placements, keeps the cooldown and raises the funnel's events.
class AdsManager final : public SingleInstance<AdsManager> {
public:
    enum class EResultCode { OK, NOT_LOADED, ADS_FREE, ON_COOLDOWN, ERROR };
    using EAdType = Orvane::EAdType;
    /// The object that asks for an advert; the callback runs only while it exists.
    using Instigator = Engine::Ref<Engine::SceneObject>;
    /// True when the reward was earned, or when the interstitial was shown and closed.
    using Callback = std::function<void(bool)>;

    static constexpr const char* VERSION = "1.3.1";
    static constexpr const char* SETTINGS_FILE_NAME = "OrvaneCustomSettings";

    /// Without one, logs an error and creates a manager that has no SDK.
    static AdsManager& Instance();
    static bool Ready();
    static OrvaneCustomSettings LoadOrvaneCustomSettings();

    /// Every request is refused with `ERROR` while a full-screen advert is in progress.
    static EResultCode ShowRewarded(Instigator a_instigator, Callback a_callback, const std::string& a_placement);
    static EResultCode ShowInter(Instigator a_instigator, Callback a_callback, const std::string& a_placement);
    static EResultCode ShowInter(const std::string& a_placement);
    /// Ignores the cooldown and the ads-free mode.
    static EResultCode ShowInterForced(Instigator a_instigator, Callback a_callback, const std::string& a_placement);
    /// When none of the kind is loaded, these show the other kind. False when nothing is shown.
    static bool ShowRewardedWithSubstitution(Instigator a_instigator, Callback a_callback,
                                             const std::string& a_placement);
    static bool ShowInterWithSubstitution(Instigator a_instigator, Callback a_callback, const std::string& a_placement);
    static bool HasLoadedAd(EAdType a_type);

    /// For the rest of the run.
    static void CancelAllAds(bool a_disableInters, bool a_disableBanners);
    static void ToggleBanner(bool a_show, EBannerPosition a_position = EBannerPosition::BottomCenter);

    /// Seconds of game time; negative once elapsed, and -1 without a manager.
    static float CooldownLeft();
    static int GetCooldownBetweenInters();
    static void RestartInterstitialCooldown();

    static bool IsGDPR();
    static void ShowCMPFlow();

    /// For a manager that does not start by itself.
    void StartInitializationFlow();
    void SetCallback(Callback a_callback, Instigator a_instigator);
    bool IsCooldownElapsed() const;
    void RestartInterCooldown();

    void Describe(Engine::Fields& a_fields) override;

    Engine::Event<> e_onAdsManagerInitialized;
    Engine::Event<> e_onNewRewardedLoaded;
    Engine::Event<const Impression*, const AdError*, const AdInfo&> e_onAdDisplayError;
    Engine::Event<const AdInfo&> e_onAdShown;
    Engine::Event<const AdInfo&> e_onAdAvailable;
    Engine::Event<const AdInfo&> e_onAdStarted;

private:
    static AdsManager* FindOrComplain();

    void OnCreate() override;
    void OnStart() override;
    void InitMediationInternal();

    bool IsLoaded(EAdType a_type) const;
    EResultCode TryShow(EAdType a_type, Instigator a_instigator, Callback a_callback, const std::string& a_placement);
    void ShowAdInner(EAdType a_type, const std::string& a_placement);
    void Display(EAdType a_type);
    void DisplayAgain();
    void EndAd(EAdType a_type, bool a_success);

    Engine::Task<> Ping();
    void OnPingComplete(bool a_online);

    void Mediation_OnFinishAdsEvent(bool a_finished);
    void Mediation_OnAdLoadedEvent(bool a_isRewarded);
    void Mediation_OnInterDismissedEvent(bool a_displayed);
    void Mediation_OnAdFailedToDisplayEvent(const Impression& a_impression, const AdError& a_error, EAdType a_type);
    void Mediation_OnBannerRevenueEvent(const Impression& a_impression);
    void Mediation_OnBannerLoadedEvent(const Impression* a_impression, const AdError* a_error);
    void ProccessRewardError(bool a_retry);
    void ProccessInterError(bool a_retry);

    bool m_initializeOnStart = true;
    int m_cooldownBetweenInterstitials = 30;  ///< Seconds.
    bool m_canShowBanner = true;
    bool m_intersOn = true;
    bool m_hasInternet = true;
    bool m_ready = false;  ///< The initialisation has been started.
    OrvaneCustomSettings m_orvaneSettings;
    Engine::Ref<MediationComp> m_mediationComp;
    std::optional<AdInfo> m_currentAdInfo;  ///< The full-screen advert in progress.
    float m_lastInterShown = 0;
    Instigator m_adsInstigatorObj;
    Callback m_callbackPending;
};

using EResultCode = AdsManager::EResultCode;

}  // namespace Orvane
