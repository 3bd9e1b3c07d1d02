/*
 * Decides when to show the rating prompt, stores the player's answer and launches the platform's
 * review. `ShowRateUs` checks the condition and the stored answer, then a task creates the panel
 * and hands it callbacks that lead back to the click handlers. Those handlers save the answer,
 * which the next call of `ShowRateUs` reads. The answer and the time of the last refusal live in
 * encrypted persistence, not in the object.
 */
#include "toolkit/Scripts/Utils/RateUsController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/ReviewService.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/UI/Panels/UIRateUs.h"

namespace Tavrik {

using namespace Engine;

namespace {

// Launching needs the info that the request delivers, so the steps run in turn and a failed
// request skips the launch. An error from either ends in the same log line.
Task<> RunReviewFlow() {
    ReviewService* review = &Device::Review();
    const auto request =
        co_await WaitForCallback<ReviewRequestResult>(std::bind_front(&ReviewService::RequestFlow, review));
    EReviewError error = request.error;
    if (error == EReviewError::None) {
        error =
            co_await WaitForCallback<EReviewError>(std::bind_front(&ReviewService::LaunchFlow, review, request.info));
    }
    if (error != EReviewError::None) Log::Error("The review flow failed: {}", EnumName(error));
}

}  // namespace

ENGINE_COMPONENT(RateUsController);

void RateUsController::ShowRateUs(int a_intParam, bool a_boolParam, float a_floatParam) {
    if (!ShowRateUsCondition(a_intParam, a_boolParam, a_floatParam)) return;
    const int answer = GetRateUsResult();
    // A stored yes matches neither case, so this path does not ask again after it.
    if (answer == kNotAnswered || (answer == kRefused && IsRateUsDelayElapsed())) ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed()) ShowRateUsPanel();
}

void RateUsController::OnYesClick() {
    // The yes is stored before the review starts, so it stands even if the review flow fails.
    Persistence::SaveEncrypted(RateUsResultSaveKey, kLiked);
    PlatformNativeRateUs();
    ClosePanel();
}

void RateUsController::OnNoClick() {
    Refuse();
}

void RateUsController::OnCloseClick() {
    Refuse();
}

void RateUsController::ShowRateUsPanel() {
    StartTask(OpenPanel());
}

int RateUsController::GetRateUsResult() const {
    return Persistence::GetEncrypted(RateUsResultSaveKey, kNotAnswered);
}

bool RateUsController::IsRateUsDelayElapsed() const {
    const auto refusal =
        DateText::FromText(Persistence::GetEncrypted(RateUsLastShow, std::string{}), Persistence::DTFormatSec);
    // With no readable refusal time the delay counts as over. `Refuse` stores UTC without a zone,
    // so the text must be taken as UTC here too. With the default delay, a refusal at noon on the
    // 1st holds until noon on the 4th.
    return !refusal || WallClock::UtcNow() - DateText::AsUtc(*refusal) >= std::chrono::duration<double>{RateUsDelaySec};
}

void RateUsController::PlatformNativeRateUs() {
    StartRoutine(RunReviewFlow());
}

void RateUsController::Describe(Fields& a_fields) {
    a_fields.Optional("RateUsDelaySec", RateUsDelaySec);
    a_fields.Required("RateUsPanelParent", RateUsPanelParent);
    a_fields.Required("UIInfoPanelRef", UIInfoPanelRef);
}

Task<> RateUsController::OpenPanel() {
    const SceneObject* object = co_await Assets::InstantiateAsync(UIInfoPanelRef, RateUsPanelParent.Get());
    if (!object) co_return;
    UIRateUsInstance = object->Get<UIRateUs>();
    if (!UIRateUsInstance) co_return;
    // The panel stands under another parent, so it may outlive this.
    const auto answer = [controller = Ref<RateUsController>{this}](void (RateUsController::*a_click)()) {
        return [controller, a_click] {
            // Invoking through the member pointer still dispatches virtually, so a derived class's
            // handlers are the ones that run.
            if (controller) std::invoke(a_click, *controller);
        };
    };
    UIRateUsInstance->Toggle(true, answer(&RateUsController::OnYesClick), answer(&RateUsController::OnNoClick),
                             answer(&RateUsController::OnCloseClick));
}

void RateUsController::Refuse() {
    Persistence::SaveEncrypted(RateUsResultSaveKey, kRefused);
    Persistence::SaveEncrypted(RateUsLastShow,
                               DateText::ToText(DateText::WithoutZone(WallClock::UtcNow()), Persistence::DTFormatSec));
    ClosePanel();
}

void RateUsController::ClosePanel() {
    if (UIRateUsInstance) UIRateUsInstance->Toggle(false);
}

}  // namespace Tavrik
