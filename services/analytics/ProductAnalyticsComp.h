/*
 * Declares the component that gives game and advert events their names and parameters. Its event
 * methods are const and keep no state between calls; only the debug flag changes what they do.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/ads/MediationSdk.h"
#include "services/analytics/EventParameters.h"

namespace OrvaneAnalytics {

/// Words the events for the product-analytics service.
class ProductAnalyticsComp final : public Engine::Component {
public:
    /// For the start-up hook, before the first scene loads.
    static void Activate();
    // Shared by the available, started and watched events, so a parameter changed here changes in
    // all three.
    static EventParameters GetAdAttributes(const Orvane::AdInfo& a_info);

    void SendCustomEvent(const std::string& a_eventName, const EventParameters& a_parameters = {},
                         bool a_sendEventsBuffer = false) const;
    void VideoAdAvailable(const Orvane::AdInfo& a_info) const;
    void VideoAdStarted(const Orvane::AdInfo& a_info) const;
    void VideoAdWatched(const Orvane::AdInfo& a_info) const;
    // Impression and error may be null, in which case placeholder texts are sent.
    void VideoAdError(const Orvane::Impression* a_impression, const Orvane::AdError* a_error,
                      const std::string& a_placement) const;
    void RateUs(int a_rateResult) const;
    void OnAdRevenuePaidEvent(const std::string& a_adUnit, const Orvane::Impression& a_impression) const;
    void ABTestInitProfileAttributes(const std::string& a_value) const;

    void Describe(Engine::Fields& a_fields) override;

private:
    // Adds a log entry for each event; what is sent stays the same.
    bool m_debugLogsOnDevice = false;
};

}  // namespace OrvaneAnalytics
