#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/EventParameters.h"

namespace OrvaneAnalytics {

/// The service that receives paid advert impressions.
class ImpressionAnalyticsSdk {
public:
    /// Receives the failure status, or none when everything is available.
    using DependencyCallback = std::function<void(const std::optional<std::string>&)>;

    /// Writes to a file in the save folder.
    static std::shared_ptr<ImpressionAnalyticsSdk> CreateLocal();

    virtual ~ImpressionAnalyticsSdk() = default;

    /// Answers on the main thread.
    virtual void CheckAndFixDependencies(DependencyCallback a_done) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& a_name, const EventParameters& a_parameters) = 0;
};

}  // namespace OrvaneAnalytics
