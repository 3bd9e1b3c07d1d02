/*
 * Passes game events and the advert funnel to the product analytics and starts the attribution.
 * The event methods are static and go through ProductAnalyticsOrComplain, which finds the current
 * manager and its component, or logs an error so that the event is dropped. Init has to run before
 * events can get through, since it is what looks up the components. Subscribing to the adverts is
 * a separate step, taken in OnStart when the flag allows it.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AttributionComp.h"
#include "services/analytics/ProductAnalyticsComp.h"

namespace OrvaneAnalytics {

using namespace Engine;
using namespace Orvane;

namespace {

void LogInitialization(std::string_view a_service, bool a_succeeded) {
    if (a_succeeded) return Log::Info("[Orvane] The {} service is initialised", a_service);
    Log::Error("[Orvane] The {} service is not initialised: its component is missing", a_service);
}

}  // namespace

ENGINE_COMPONENT(AnalyticsManager);

AnalyticsManager& AnalyticsManager::Instance() {
    // Returns the existing manager. One created below has not had Init run, so its events are
    // still dropped until that happens.
    if (Exist()) return *Find();
    Log::Error("AnalyticsManager wasn't created yet!");
    return CreateOnNewObject();
}

void AnalyticsManager::CustomEvent(const std::string& a_eventName, const EventParameters& a_parameters,
                                   bool a_sendEventsBuffer) {
    if (auto* product = ProductAnalyticsOrComplain()) {
        product->SendCustomEvent(a_eventName, a_parameters, a_sendEventsBuffer);
    }
}

void AnalyticsManager::RateUs(int a_rateResult) {
    if (auto* product = ProductAnalyticsOrComplain()) product->RateUs(a_rateResult);
}

void AnalyticsManager::OnAdAvailableEvent(const AdInfo& a_info) {
    if (auto* product = ProductAnalyticsOrComplain()) product->VideoAdAvailable(a_info);
}

void AnalyticsManager::OnAdStartedEvent(const AdInfo& a_info) {
    if (auto* product = ProductAnalyticsOrComplain()) product->VideoAdStarted(a_info);
}

void AnalyticsManager::OnAdWatchedEvent(const AdInfo& a_info) {
    if (auto* product = ProductAnalyticsOrComplain()) product->VideoAdWatched(a_info);
}

// Both pointers may be null; VideoAdError puts placeholder texts in their place. Of the advert
// info only the placement is passed on.
void AnalyticsManager::OnAdErrorEvent(const Impression* a_impression, const AdError* a_error, const AdInfo& a_info) {
    if (auto* product = ProductAnalyticsOrComplain()) product->VideoAdError(a_impression, a_error, a_info.Placement);
}

void AnalyticsManager::Init() {
    // A second run would call AttributionComp::Init again, which subscribes to the paid
    // impressions, so it is refused.
    if (m_initialized) {
        Log::Error("[Orvane] Analytics is trying to initialize for the second time. Check if there is a logic error!");
        return;
    }
    // The services are components on the manager's own object. A missing one is logged and left
    // null, and does not stop the other from starting.
    m_productAnalyticsComp = Object().Get<ProductAnalyticsComp>();
    LogInitialization("product-analytics", static_cast<bool>(m_productAnalyticsComp));
    m_attributionComp = Object().Get<AttributionComp>();
    if (m_attributionComp) m_attributionComp->Init();
    LogInitialization("attribution", static_cast<bool>(m_attributionComp));
    // Set even when a component was missing, so adding one later and calling Init again does not
    // pick it up.
    m_initialized = true;
}

void AnalyticsManager::SubscribeToAdsManager() {
    auto* ads = Scenes::Find<AdsManager>();
    // Without an adverts manager in the scene this returns silently, and advert events are not
    // reported unless the method is called again later.
    if (!ads) return;
    ads->e_onAdAvailable.Subscribe(*this, &OnAdAvailableEvent);
    // The shown event feeds the "video_ads_watch" report, while the start of an advert has its own
    // event below.
    ads->e_onAdShown.Subscribe(*this, &OnAdWatchedEvent);
    ads->e_onAdDisplayError.Subscribe(*this, &OnAdErrorEvent);
    ads->e_onAdStarted.Subscribe(*this, &OnAdStartedEvent);
}

void AnalyticsManager::Describe(Fields& a_fields) {
    a_fields.Optional("useAutoInit", useAutoInit);
    a_fields.Optional("subscribeToAdsOnStart", subscribeToAdsOnStart);
}

ProductAnalyticsComp* AnalyticsManager::ProductAnalyticsOrComplain() {
    // Checks for existence instead of calling Instance, which would create an empty manager as a
    // side effect of sending an event.
    if (!Exist()) {
        Log::Error("[Orvane] Analytics Manager doesn't exist!");
        return nullptr;
    }
    ProductAnalyticsComp* product = Find()->m_productAnalyticsComp.Get();
    // Null here means that Init has not run or found no such component on the object.
    if (!product) Log::Error("[Orvane] The product-analytics component was not initialised");
    return product;
}

void AnalyticsManager::OnCreate() {
    if (!BecomeInstance()) Log::Error("Already have Analytics on scene!");
}

void AnalyticsManager::OnStart() {
    if (subscribeToAdsOnStart) SubscribeToAdsManager();
}

}  // namespace OrvaneAnalytics
