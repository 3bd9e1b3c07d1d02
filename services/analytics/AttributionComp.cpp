/*
 * Configures and starts the attribution service, then forwards each paid impression and a few game
 * events to it. Init does the set-up and subscribes SetAdRevenue to the formats of the current
 * mediation. The answers about installs and app openings come back through the listener methods,
 * which only write them to the service's log.
 */
#include "services/analytics/AttributionComp.h"

#include "engine/assets/Fields.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SdkSlot.h"

namespace OrvaneAnalytics {

using namespace Orvane;

namespace {

/// The attribution service's code for the advert-mediation platform.
constexpr int kMediationPlatform = 3;

AttributionSdk& Sdk() {
    return CurrentSdk<AttributionSdk>();
}

}  // namespace

ENGINE_COMPONENT(AttributionComp);

// Static because it needs nothing from the component: the data comes with the event, and the
// service from its slot.
void AttributionComp::SetAdRevenue(const std::string& a_adUnit, const Impression& a_impression) {
    // Designated initialisers must follow the order in which AdRevenue declares its members, so a
    // reordering there has to be repeated here.
    Sdk().LogAdRevenue({.network = a_impression.network,
                        .mediationPlatform = kMediationPlatform,
                        .currency = Impression::kCurrency,
                        .amount = a_impression.revenue,
                        .extras = {{"custom_AdUnitIdentifier", a_adUnit}, {"ad_type", a_impression.format}}});
}

// Call it once; AnalyticsManager::Init guards against a repeat. Debug mode, key, listener and
// consent collection are all set before Start.
void AttributionComp::Init() {
    Sdk().SetDebug(m_debugMode);
    Sdk().Initialize(AdsManager::LoadOrvaneCustomSettings().ATTRIBUTION_SDK_KEY, this);
    Sdk().EnableConsentDataCollection();
    Sdk().Start();
    // Covers every format the mediation lists, so a new one added to that list is reported without
    // a change here.
    for (AdCallbacks* format : CurrentSdk<MediationSdk>().AllFormats()) {
        format->e_onRevenuePaid.Subscribe(*this, &SetAdRevenue);
    }
}

void AttributionComp::OnRewardedShown(const std::string& a_placement) const {
    Sdk().SendEvent("RV_finish", {{"Placement", a_placement}});
}

void AttributionComp::OnInterShown() const {
    Sdk().SendEvent("IT_finish", {});
}

void AttributionComp::GameStart() const {
    Sdk().SendEvent("CombatStart", {});
}

void AttributionComp::GameEnd(int a_place, int a_kills) const {
    // Numbers are turned into texts because this service takes only texts: place 2 with 5 kills is
    // sent as "2" and "5".
    Sdk().SendEvent("CombatEnd", {{"Place", std::to_string(a_place)}, {"Kills", std::to_string(a_kills)}});
}

void AttributionComp::OnConversionDataSuccess(const std::string& a_data) {
    Sdk().Log("onConversionDataSuccess", a_data);
}

void AttributionComp::OnConversionDataFail(const std::string& a_error) {
    Sdk().Log("onConversionDataFail", a_error);
}

void AttributionComp::OnAppOpenAttribution(const std::string& a_data) {
    Sdk().Log("onAppOpenAttribution", a_data);
}

void AttributionComp::OnAppOpenAttributionFailure(const std::string& a_error) {
    Sdk().Log("onAppOpenAttributionFailure", a_error);
}

void AttributionComp::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("m_debugMode", m_debugMode);
}

}  // namespace OrvaneAnalytics
