#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class EReviewError { None = 0, RequestFailed = 1, LaunchFailed = 2, NoStore = 3 };

/// The store's ticket for showing its review dialog once.
struct ReviewInfo {
    std::string ticket;
};

/// The answer to a request for a review flow; `info` counts only without an error.
struct ReviewRequestResult {
    EReviewError error = EReviewError::None;
    ReviewInfo info;
};

/// The store's in-app review. Both operations answer on a later frame.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestFlow(std::function<void(ReviewRequestResult)> a_done) = 0;
    virtual void LaunchFlow(const ReviewInfo& a_info, std::function<void(EReviewError)> a_done) = 0;
};

}  // namespace Engine
