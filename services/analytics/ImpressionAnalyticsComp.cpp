/*
 * Reports paid impressions once the service has confirmed its dependencies. OnStart asks for the
 * check, and success leads through OnDependenciesChecked to InnerInit, which enables collection
 * and subscribes LogAdPurchase to the mediation's formats. After a failure there is only a log
 * entry: nothing is subscribed and Initialized stays false.
 */
#include "services/analytics/ImpressionAnalyticsComp.h"

#include "engine/core/Log.h"
#include "services/ads/SdkSlot.h"
#include "services/analytics/ImpressionAnalyticsSdk.h"

namespace OrvaneAnalytics {

using namespace Engine;
using namespace Orvane;

namespace {

// Kept per run and not in the component, so the static Initialized can answer without an instance.
struct ServiceState {
    bool m_initialized = false;
};

ImpressionAnalyticsSdk& Sdk() {
    return CurrentSdk<ImpressionAnalyticsSdk>();
}

}  // namespace

ENGINE_COMPONENT(ImpressionAnalyticsComp);

bool ImpressionAnalyticsComp::Initialized() {
    return PerRun<ServiceState>().m_initialized;
}

void ImpressionAnalyticsComp::InnerInit() {
    Sdk().EnableCollection();
    // Set before subscribing, because LogAdPurchase drops impressions while it is false.
    PerRun<ServiceState>().m_initialized = true;
    for (AdCallbacks* format : CurrentSdk<MediationSdk>().AllFormats()) {
        format->e_onRevenuePaid.Subscribe(*this, &ImpressionAnalyticsComp::LogAdPurchase);
    }
}

void ImpressionAnalyticsComp::LogAdPurchase(const std::string& a_adUnit, const Impression& a_impression) {
    // An impression with revenue 0 or below is not reported, while one of 0.01 is sent with that
    // value.
    if (a_impression.revenue <= 0 || !Initialized()) return;
    Sdk().LogEvent("ad_impression", {{"ad_platform", CurrentSdk<MediationSdk>().PlatformName()},
                                     {"ad_source", a_impression.network},
                                     {"ad_unit_name", a_adUnit},
                                     {"ad_format", a_impression.format},
                                     {"value", a_impression.revenue},
                                     {"currency", Impression::kCurrency}});
}

void ImpressionAnalyticsComp::OnStart() {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    Sdk().CheckAndFixDependencies([self = Ref<ImpressionAnalyticsComp>{this}](const auto& a_failure) {
        if (self) self->OnDependenciesChecked(a_failure);
    });
}

void ImpressionAnalyticsComp::OnDependenciesChecked(const std::optional<std::string>& a_failure) {
    if (!a_failure) return InnerInit();
    Log::Error("[Orvane] Not all dependencies of the impression analytics could be resolved: {}", *a_failure);
}

}  // namespace OrvaneAnalytics
