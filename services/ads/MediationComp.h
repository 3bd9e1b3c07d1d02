#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/MediationSdk.h"
#include "services/ads/OrvaneCustomSettings.h"

namespace Orvane {

/// Drives the mediation SDK: starts it, keeps each format loaded, and turns its callbacks into a few events.
class MediationComp final : public Engine::Component {
public:
    void Init(const OrvaneCustomSettings& a_settings);
    bool IsInitialized() const { return m_initialized; }
    bool IsReady(bool a_isRewarded) const;

    void ShowRewarded();
    void CancelRewardedAd();
    bool ShowInterstitial();
    void CancelInterAd();
    void ShowBanner(bool a_show, EBannerPosition a_position);
    void UnsubscribeAll();

    void Describe(Engine::Fields& a_fields) override;

    Engine::Event<bool> e_onFinishAds;  ///< Whether the reward was earned.
    Engine::Event<const Impression&, const AdError&, EAdType> e_onAdFailedToDisplay;
    Engine::Event<bool> e_onInterDismissed;  ///< Whether it had been displayed.
    Engine::Event<> e_onBannerInitialized;
    Engine::Event<bool> e_onAdLoaded;  ///< Whether it is a rewarded advert.
    Engine::Event<const Impression*, const AdError*> e_onBannerLoaded;
    Engine::Event<const Impression&> e_onBannerRevenuePaid;

private:
    static constexpr const char* kNoAdUnit = "empty";

    void OnDestroy() override;

    void InitSDK();
    void OnMediationInitialized(const MediationConfiguration& a_configuration);
    void InitializeBannerAds();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void LoadRewardedAd();
    void LoadInterstitial();
    void DebugLog(std::string_view a_line) const;

    void OnBannerAdLoadedEvent(const std::string& a_adUnit, const Impression& a_impression);
    void OnBannerAdLoadFailedEvent(const std::string& a_adUnit, const AdError& a_error);
    void OnBannerAdRevenuePaidEvent(const std::string& a_adUnit, const Impression& a_impression);
    void OnRewardedAdLoadedEvent(const std::string& a_adUnit, const Impression& a_impression);
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdDisplayedEvent(const std::string& a_adUnit, const Impression& a_impression);
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdFailedToDisplayEvent(const std::string& a_adUnit, const Impression& a_impression,
                                          const AdError& a_error);
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent();
    void OnInterstitialFailedToDisplayEvent(const std::string& a_adUnit, const Impression& a_impression,
                                            const AdError& a_error);
    void OnInterstitialDismissedEvent();

    bool m_showDebugLogs = false;
    /// The rewarded advert that is loaded or on screen. It is cleared before its end is announced, because a listener
    /// may start the next one.
    std::optional<Impression> m_showedInfo;
    OrvaneCustomSettings m_settings;
    std::string m_rewardedID = kNoAdUnit;
    std::string m_bannerID = kNoAdUnit;
    std::string m_interstitialID = kNoAdUnit;
    bool isFirstLoad_rew = true;
    bool m_isFirstLoadForInter = true;
    bool m_initialized = false;
};

}  // namespace Orvane
