/*
 * Declares the component that is both the sender of revenue and game events and the listener the
 * service reports back to.
 */
#pragma once

#include <string>

#include "services/ads/MediationSdk.h"
#include "services/analytics/AttributionSdk.h"

namespace OrvaneAnalytics {

/// Starts the attribution service and tells it of every paid impression.
class AttributionComp final : public ConversionListener {
public:
    static void SetAdRevenue(const std::string& a_adUnit, const Orvane::Impression& a_impression);

    // Hands this component to the service as its listener, and ties the revenue subscriptions to
    // it.
    void Init();
    void OnRewardedShown(const std::string& a_placement) const;
    void OnInterShown() const;
    void GameStart() const;
    void GameEnd(int a_place, int a_kills) const;

    void OnConversionDataSuccess(const std::string& a_data) override;
    void OnConversionDataFail(const std::string& a_error) override;
    void OnAppOpenAttribution(const std::string& a_data) override;
    void OnAppOpenAttributionFailure(const std::string& a_error) override;

    void Describe(Engine::Fields& a_fields) override;

private:
    // Read once, in Init, so changing it afterwards has no effect on the service.
    bool m_debugMode = false;
};

}  // namespace OrvaneAnalytics
