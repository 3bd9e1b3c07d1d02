/*
 * Writes events, profile attributes and ad revenue to one file, told apart by the event name.
 */
#include "services/analytics/EventParameters.h"
#include "services/analytics/ProductAnalyticsSdk.h"
#include "services/analytics/local/EventFile.h"

namespace OrvaneAnalytics {
namespace {

/// Keeps the product analytics on the device. It needs no account and has no buffer.
class LocalProductAnalytics final : public ProductAnalyticsSdk {
public:
    void Activate(const ProductAnalyticsConfiguration&) override {}
    // Append has already flushed each line when it returns, so nothing waits here.
    void SendEventsBuffer() override {}

    void ReportEvent(const std::string& a_name, const std::string& a_parametersJson) override {
        // These parameters arrive as JSON, so they skip the ToJson that the other two reports
        // need.
        m_file.Append(a_name, a_parametersJson);
    }

    void ReportUserProfile(const std::string& a_attribute, const std::string& a_value) override {
        // The attribute's name becomes the key, so each call writes a line with a single entry.
        m_file.Append("user_profile", ToJson({{a_attribute, a_value}}));
    }

    void ReportAdRevenue(double a_amount, const std::string& a_currency) override {
        m_file.Append("ad_revenue", ToJson({{"amount", a_amount}, {"currency", a_currency}}));
    }

private:
    EventFile m_file{"product"};
};

}  // namespace

std::shared_ptr<ProductAnalyticsSdk> ProductAnalyticsSdk::CreateLocal() {
    return std::make_shared<LocalProductAnalytics>();
}

}  // namespace OrvaneAnalytics
