/*
 * Passes device requests on to the current platform and keeps no state of its own. The platform is
 * looked up at each call.
 */
#include "engine/platform/Device.h"

#include "engine/async/Wait.h"

namespace Engine::Device {

std::string Language() {
    return CurrentPlatform().Language();
}

std::filesystem::path SaveFolder() {
    return CurrentPlatform().SaveFolder();
}

void OpenUrl(const std::string& a_url) {
    CurrentPlatform().OpenUrl(a_url);
}

void PlayLightImpact() {
    CurrentPlatform().PlayLightImpact();
}

void SetSleepAllowed(bool a_allowed) {
    CurrentPlatform().SetSleepAllowed(a_allowed);
}

void SetVSync(bool a_on) {
    CurrentPlatform().SetVSync(a_on);
}

void SetTargetFrameRate(int a_framesPerSecond) {
    CurrentPlatform().SetTargetFrameRate(a_framesPerSecond);
}

Task<EWebResult> Head(std::string a_url, std::chrono::milliseconds a_timeout) {
    // Turns the platform's callback into a task that yields its result. The lambda owns the
    // address text, because the parameter is gone once this function returns, and takes the
    // platform only when it runs.
    return WaitForCallback<EWebResult>([url = std::move(a_url), a_timeout](std::function<void(EWebResult)> a_done) {
        CurrentPlatform().Head(url, a_timeout, std::move(a_done));
    });
}

NotificationService& Notifications() {
    return CurrentPlatform().GetNotificationService();
}

ReviewService& Review() {
    return CurrentPlatform().GetReviewService();
}

}  // namespace Engine::Device
