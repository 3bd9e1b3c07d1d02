/*
 * Counts each review request and launch, then hands the caller's callback with a preset error to
 * the shared answer queue instead of calling it directly.
 */
#pragma once

#include "engine/platform/AnswerQueue.h"
#include "engine/platform/ReviewService.h"

namespace Engine {

/// The review service of a device without a store. It says so, unless it is given other answers.
class LocalReview final : public ReviewService {
public:
    explicit LocalReview(AnswerQueue& a_answers) : m_answers(a_answers) {}

    void RequestFlow(std::function<void(ReviewRequestResult)> a_done) override {
        ++m_requests;
        // The error is copied now, so a later `SetAnswers` leaves this answer as it is. The ticket
        // stays empty even when the error is `None`.
        m_answers.Post(std::move(a_done), ReviewRequestResult{m_requestError, {}});
    }
    void LaunchFlow(const ReviewInfo&, std::function<void(EReviewError)> a_done) override {
        ++m_launches;
        m_answers.Post(std::move(a_done), m_launchError);
    }

    void SetAnswers(EReviewError a_toRequest, EReviewError a_toLaunch) {
        m_requestError = a_toRequest;
        m_launchError = a_toLaunch;
    }
    int Requests() const { return m_requests; }
    int Launches() const { return m_launches; }

private:
    // Borrowed, so the queue must outlive this service.
    AnswerQueue& m_answers;
    EReviewError m_requestError = EReviewError::NoStore;
    EReviewError m_launchError = EReviewError::NoStore;
    int m_requests = 0;
    int m_launches = 0;
};

}  // namespace Engine
