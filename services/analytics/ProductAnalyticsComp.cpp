/*
 * Builds the named events of the advert funnel and the game and hands them to the
 * product-analytics service. Each event method assembles its parameters and goes through
 * SendCustomEvent, which turns them into JSON, reports them and can flush the buffer or log a
 * copy. Revenue and the test group use their own service calls and bypass that path. Activate is
 * static and sets the service up from the settings.
 */
#include "services/analytics/ProductAnalyticsComp.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SdkSlot.h"
#include "services/analytics/ProductAnalyticsSdk.h"

namespace OrvaneAnalytics {

using namespace Engine;
using namespace Orvane;

namespace {

// 300 seconds, which is five minutes.
constexpr std::chrono::seconds kSessionTimeout{300};
// Sent as ordinary text, so a missing detail still arrives as a filled parameter and not as JSON
// null.
constexpr const char* kMissing = "NULL";

ProductAnalyticsSdk& Sdk() {
    return CurrentSdk<ProductAnalyticsSdk>();
}

std::string TextOr(const std::string& a_text, const std::string& a_fallback) {
    return a_text.empty() ? a_fallback : a_text;
}

const char* AdTypeName(EAdType a_type) {
    switch (a_type) {
        case EAdType::REWARDED: return "rewarded";
        case EAdType::BANNER: return "banner";
        default: return "interstitial";
    }
}

// Without an error gives "NULL"; otherwise the mediation's name for the code or, if it has none,
// the number as text.
std::string ErrorCodeText(const AdError* a_error) {
    if (!a_error) return kMissing;
    return TextOr(CurrentSdk<MediationSdk>().ErrorName(a_error->code), std::to_string(a_error->code));
}

}  // namespace

ENGINE_COMPONENT(ProductAnalyticsComp);

void ProductAnalyticsComp::Activate() {
    Sdk().Activate({.apiKey = AdsManager::LoadOrvaneCustomSettings().productAnalyticsKey,
                    .crashReporting = true,
                    .sessionTimeout = kSessionTimeout,
                    .locationTracking = false,
                    .logs = false,
                    .firstActivationAsUpdate = false,
                    .dataSending = true});
}

EventParameters ProductAnalyticsComp::GetAdAttributes(const AdInfo& a_info) {
    return {{"ad_type", AdTypeName(a_info.AdType)},
            {"placement", a_info.Placement},
            {"connection", a_info.HasInternet ? 1 : 0},
            {"result", a_info.Availability}};
}

void ProductAnalyticsComp::SendCustomEvent(const std::string& a_eventName, const EventParameters& a_parameters,
                                           bool a_sendEventsBuffer) const {
    // Reported before the flush, so a requested flush comes after this event has been handed over.
    Sdk().ReportEvent(a_eventName, ToJson(a_parameters));
    if (a_sendEventsBuffer) Sdk().SendEventsBuffer();
    // The readable text is built only when the flag is on, which spares the work otherwise.
    if (m_debugLogsOnDevice) Log::Info("Event: {} and params: {}", a_eventName, ToLogLines(a_parameters));
}

void ProductAnalyticsComp::VideoAdAvailable(const AdInfo& a_info) const {
    SendCustomEvent("video_ads_available", GetAdAttributes(a_info));
}

void ProductAnalyticsComp::VideoAdStarted(const AdInfo& a_info) const {
    SendCustomEvent("video_ads_started", GetAdAttributes(a_info));
}

void ProductAnalyticsComp::VideoAdWatched(const AdInfo& a_info) const {
    SendCustomEvent("video_ads_watch", GetAdAttributes(a_info));
}

void ProductAnalyticsComp::VideoAdError(const Impression* a_impression, const AdError* a_error,
                                        const std::string& a_placement) const {
    // A missing error becomes an empty one, so the lines below need no null checks and TextOr
    // fills the empty texts.
    const AdError error = a_error ? *a_error : AdError{};
    SendCustomEvent("ad_display_error", {{"network", TextOr(a_impression ? a_impression->network : "", "unknown")},
                                         {"error_message", TextOr(error.message, kMissing)},
                                         {"error_code", ErrorCodeText(a_error)},
                                         {"ad_load_failure_info", TextOr(error.loadFailureInfo, kMissing)},
                                         {"placement", a_placement}});
}

void ProductAnalyticsComp::RateUs(int a_rateResult) const {
    SendCustomEvent("rate_us", {{"rate_result", a_rateResult}});
}

// Passes on the amount without a filter, so impressions with zero revenue are forwarded too.
void ProductAnalyticsComp::OnAdRevenuePaidEvent(const std::string&, const Impression& a_impression) const {
    Sdk().ReportAdRevenue(a_impression.revenue, Impression::kCurrency);
}

void ProductAnalyticsComp::ABTestInitProfileAttributes(const std::string& a_value) const {
    Sdk().ReportUserProfile("ab_test_group", a_value);
    // Flushes at once, so the group does not wait in the buffer for a later send.
    Sdk().SendEventsBuffer();
}

void ProductAnalyticsComp::Describe(Fields& a_fields) {
    a_fields.Optional("m_debugLogsOnDevice", m_debugLogsOnDevice);
}

}  // namespace OrvaneAnalytics
