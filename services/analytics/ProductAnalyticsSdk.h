#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace OrvaneAnalytics {

/// How the product-analytics SDK is activated.
struct ProductAnalyticsConfiguration {
    std::string apiKey;
    bool crashReporting = false;
    std::chrono::seconds sessionTimeout{0};
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = false;
    bool dataSending = false;
};

/// The service that receives the game's events and the advert funnel.
class ProductAnalyticsSdk {
public:
    /// Writes to a file in the save folder.
    static std::shared_ptr<ProductAnalyticsSdk> CreateLocal();

    virtual ~ProductAnalyticsSdk() = default;

    virtual void Activate(const ProductAnalyticsConfiguration& a_configuration) = 0;
    virtual void ReportEvent(const std::string& a_name, const std::string& a_parametersJson) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void ReportUserProfile(const std::string& a_attribute, const std::string& a_value) = 0;
    virtual void ReportAdRevenue(double a_amount, const std::string& a_currency) = 0;
};

}  // namespace OrvaneAnalytics
