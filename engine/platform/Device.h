#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/Platform.h"

/// What game code may ask of the device it runs on.
namespace Engine::Device {

/// A lower-case ISO 639 code; empty when unknown.
std::string Language();
/// Empty when the device has no place for saves.
std::filesystem::path SaveFolder();

void OpenUrl(const std::string& a_url);
void PlayLightImpact();

void SetSleepAllowed(bool a_allowed);
void SetVSync(bool a_on);
void SetTargetFrameRate(int a_framesPerSecond);

/// A HEAD request, answered on a later frame. No answer in time is a connection error.
Task<EWebResult> Head(std::string a_url, std::chrono::milliseconds a_timeout);

NotificationService& Notifications();
ReviewService& Review();

}  // namespace Engine::Device
