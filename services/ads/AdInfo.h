#pragma once

#include <string>

namespace Orvane {

enum class EAdType { REWARDED, INTER, BANNER };

/// The values of `AdInfo::Availability`, as the analytics service receives them.
namespace AdAvailability {
inline constexpr const char* kAvailable = "available";
inline constexpr const char* kWatched = "watched";
inline constexpr const char* kCanceled = "canceled";
inline constexpr const char* kWaited = "waited";
inline constexpr const char* kNotAvailable = "not_available";
}  // namespace AdAvailability

/// Describes an advert in every event of its funnel.
struct AdInfo {
    std::string Placement;
    EAdType AdType = EAdType::REWARDED;
    bool HasInternet = true;
    std::string Availability = AdAvailability::kAvailable;
};

}  // namespace Orvane
