#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/EventParameters.h"

namespace OrvaneAnalytics {

/// Hears what the attribution service finds out about an install or an opening of the app.
class ConversionListener : public Engine::Component {
public:
    virtual void OnConversionDataSuccess(const std::string& a_data) = 0;
    virtual void OnConversionDataFail(const std::string& a_error) = 0;
    virtual void OnAppOpenAttribution(const std::string& a_data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& a_error) = 0;
};

/// What one impression earned.
struct AdRevenue {
    std::string network;
    int mediationPlatform = 0;
    std::string currency;
    double amount = 0;
    EventParameters extras;
};

/// The service that attributes installs and receives advert revenue. All its parameters are texts.
class AttributionSdk {
public:
    /// Writes to a file in the save folder.
    static std::shared_ptr<AttributionSdk> CreateLocal();

    virtual ~AttributionSdk() = default;

    virtual void SetDebug(bool a_on) = 0;
    virtual void Initialize(const std::string& a_developerKey, Engine::Ref<ConversionListener> a_listener) = 0;
    virtual void EnableConsentDataCollection() = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AdRevenue& a_revenue) = 0;
    virtual void SendEvent(const std::string& a_name, const EventParameters& a_parameters) = 0;
    virtual void Log(const std::string& a_tag, const std::string& a_text) = 0;
};

}  // namespace OrvaneAnalytics
