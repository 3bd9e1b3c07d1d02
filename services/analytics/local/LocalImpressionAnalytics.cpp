/*
 * Writes impression events to a file once collection is enabled.
 */
#include "services/analytics/ImpressionAnalyticsSdk.h"
#include "services/analytics/local/EventFile.h"

namespace OrvaneAnalytics {
namespace {

/// Keeps the paid impressions on the device. It depends on nothing.
class LocalImpressionAnalytics final : public ImpressionAnalyticsSdk {
public:
    // The callback runs before this returns, so the caller must have its state ready by then. An
    // empty optional reports that no dependency is in the way.
    void CheckAndFixDependencies(DependencyCallback a_done) override { a_done(std::nullopt); }
    void EnableCollection() override { m_collecting = true; }

    void LogEvent(const std::string& a_name, const EventParameters& a_parameters) override {
        // Events that come before EnableCollection are dropped, not held back for later.
        if (m_collecting) m_file.Append(a_name, ToJson(a_parameters));
    }

private:
    EventFile m_file{"impressions"};
    bool m_collecting = false;
};

}  // namespace

std::shared_ptr<ImpressionAnalyticsSdk> ImpressionAnalyticsSdk::CreateLocal() {
    return std::make_shared<LocalImpressionAnalytics>();
}

}  // namespace OrvaneAnalytics
