/*
 * Turns attribution calls into lines of one event file. Launches and ad revenue both go through
 * SendEvent, which converts the parameters to JSON and appends them at once, whether or not
 * Initialize was called.
 */
#include "engine/core/Log.h"
#include "services/analytics/AttributionSdk.h"
#include "services/analytics/local/EventFile.h"

namespace OrvaneAnalytics {
namespace {

/// Keeps the attribution events on the device. With no service to ask, it never has conversion data.
class LocalAttribution final : public AttributionSdk {
public:
    void SetDebug(bool a_on) override { m_debug = a_on; }
    // The listener is dropped here, so it is never called back.
    void Initialize(const std::string&, Engine::Ref<ConversionListener>) override {}
    void EnableConsentDataCollection() override {}
    void Start() override { SendEvent("launch", {}); }

    void LogAdRevenue(const AdRevenue& a_revenue) override {
        EventParameters parameters{{"network", a_revenue.network},
                                   {"mediation_platform", a_revenue.mediationPlatform},
                                   {"currency", a_revenue.currency},
                                   {"amount", a_revenue.amount}};
        // The extras follow the four fixed entries in their own order.
        parameters.insert(parameters.end(), a_revenue.extras.begin(), a_revenue.extras.end());
        SendEvent("ad_revenue", parameters);
    }

    void SendEvent(const std::string& a_name, const EventParameters& a_parameters) override {
        m_file.Append(a_name, ToJson(a_parameters));
    }

    void Log(const std::string& a_tag, const std::string& a_text) override {
        // Inside this class plain Log means this method, so the engine's logger has to be named in
        // full.
        if (m_debug) Engine::Log::Info("{}: {}", a_tag, a_text);
    }

private:
    EventFile m_file{"attribution"};
    bool m_debug = false;
};

}  // namespace

std::shared_ptr<AttributionSdk> AttributionSdk::CreateLocal() {
    return std::make_shared<LocalAttribution>();
}

}  // namespace OrvaneAnalytics
