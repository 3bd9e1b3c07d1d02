#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Fields;
}

namespace Orvane {

/// The publisher's settings: which advert formats are used, and the ids and keys of the accounts.
struct OrvaneCustomSettings {
    /// Takes over the switches, the ad units, the banner's colour and the product-analytics key.
    void Set(const OrvaneCustomSettings& a_other);
    void Describe(Engine::Fields& a_fields);

    bool bUseRewardeds = false;
    bool bUseInters = false;
    bool bUseBanners = false;
    bool bShowMediationDebugger = false;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string BannerID_IOS;
    std::string InterstitialID_IOS;
    std::string RewardedID_IOS;
    Engine::Color BannerBackground;
    std::string productAnalyticsKey;
    std::string attributionAppID_ios;
    std::string MEDIATION_SDK_KEY;
    std::string ATTRIBUTION_SDK_KEY;
    std::string connectivityCheckUrl;
    bool inConsentRegion = false;  ///< For the house adverts; a real SDK finds the region by itself.
};

}  // namespace Orvane
