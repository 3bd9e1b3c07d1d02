#pragma once

#include <string>

#include "services/ads/MediationSdk.h"
#include "services/ads/SingleInstance.h"
#include "services/analytics/EventParameters.h"

namespace OrvaneAnalytics {

class AttributionComp;
class ProductAnalyticsComp;

/// The game's way to analytics: passes its events and the advert funnel on, and starts the attribution.
class AnalyticsManager final : public Orvane::SingleInstance<AnalyticsManager> {
public:
    static constexpr const char* VERSION = "1.0.9";

    /// Without one, logs an error and creates a manager that has no services.
    static AnalyticsManager& Instance();

    /// Until `Init` has run, an event is dropped with an error.
    static void CustomEvent(const std::string& a_eventName, const EventParameters& a_parameters = {},
                            bool a_sendEventsBuffer = false);
    static void RateUs(int a_rateResult);

    static void OnAdAvailableEvent(const Orvane::AdInfo& a_info);
    static void OnAdStartedEvent(const Orvane::AdInfo& a_info);
    static void OnAdWatchedEvent(const Orvane::AdInfo& a_info);
    static void OnAdErrorEvent(const Orvane::Impression* a_impression, const Orvane::AdError* a_error,
                               const Orvane::AdInfo& a_info);

    void Init();
    void SubscribeToAdsManager();

    void Describe(Engine::Fields& a_fields) override;

    bool useAutoInit = true;  ///< The advert SDK's initialisation calls `Init`.
    bool subscribeToAdsOnStart = true;

private:
    static ProductAnalyticsComp* ProductAnalyticsOrComplain();

    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<ProductAnalyticsComp> m_productAnalyticsComp;
    Engine::Ref<AttributionComp> m_attributionComp;
    bool m_initialized = false;
};

}  // namespace OrvaneAnalytics
