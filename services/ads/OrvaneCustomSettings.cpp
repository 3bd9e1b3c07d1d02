/*
 * Copies part of one settings object onto another and names the fields for the asset system. A new
 * setting needs its line in Describe, and one in Set only if it should be taken over from the
 * other object.
 */
#include "services/ads/OrvaneCustomSettings.h"

#include "engine/assets/Fields.h"

namespace Orvane {

// The target keeps its own attributionAppID_ios, MEDIATION_SDK_KEY, ATTRIBUTION_SDK_KEY,
// connectivityCheckUrl and inConsentRegion.
void OrvaneCustomSettings::Set(const OrvaneCustomSettings& a_other) {
    bUseRewardeds = a_other.bUseRewardeds;
    bUseInters = a_other.bUseInters;
    bUseBanners = a_other.bUseBanners;
    bShowMediationDebugger = a_other.bShowMediationDebugger;
    BannerID = a_other.BannerID;
    InterstitialID = a_other.InterstitialID;
    RewardedID = a_other.RewardedID;
    BannerID_IOS = a_other.BannerID_IOS;
    InterstitialID_IOS = a_other.InterstitialID_IOS;
    RewardedID_IOS = a_other.RewardedID_IOS;
    BannerBackground = a_other.BannerBackground;
    productAnalyticsKey = a_other.productAnalyticsKey;
}

// The names are the keys in the stored data, so renaming one detaches the values saved under it.
// All are optional, with switches off and strings empty by default; an empty MEDIATION_SDK_KEY
// makes MediationComp::Init stop before it starts the SDK.
void OrvaneCustomSettings::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("bUseRewardeds", bUseRewardeds);
    a_fields.Optional("bUseInters", bUseInters);
    a_fields.Optional("bUseBanners", bUseBanners);
    a_fields.Optional("bShowMediationDebugger", bShowMediationDebugger);
    a_fields.Optional("BannerID", BannerID);
    a_fields.Optional("InterstitialID", InterstitialID);
    a_fields.Optional("RewardedID", RewardedID);
    a_fields.Optional("BannerID_IOS", BannerID_IOS);
    a_fields.Optional("InterstitialID_IOS", InterstitialID_IOS);
    a_fields.Optional("RewardedID_IOS", RewardedID_IOS);
    a_fields.Optional("BannerBackground", BannerBackground);
    a_fields.Optional("productAnalyticsKey", productAnalyticsKey);
    a_fields.Optional("attributionAppID_ios", attributionAppID_ios);
    a_fields.Optional("MEDIATION_SDK_KEY", MEDIATION_SDK_KEY);
    a_fields.Optional("ATTRIBUTION_SDK_KEY", ATTRIBUTION_SDK_KEY);
    a_fields.Optional("connectivityCheckUrl", connectivityCheckUrl);
    a_fields.Optional("inConsentRegion", inConsentRegion);
}

}  // namespace Orvane
