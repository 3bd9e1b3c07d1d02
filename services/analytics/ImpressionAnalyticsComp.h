#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/ads/MediationSdk.h"

namespace OrvaneAnalytics {

/// Reports the impressions that earned something to the second analytics service. It starts by itself.
class ImpressionAnalyticsComp final : public Engine::Component {
public:
    /// Whether the service's dependencies were resolved.
    static bool Initialized();

    void InnerInit();
    void LogAdPurchase(const std::string& a_adUnit, const Orvane::Impression& a_impression);

private:
    void OnStart() override;
    void OnDependenciesChecked(const std::optional<std::string>& a_failure);
};

}  // namespace OrvaneAnalytics
