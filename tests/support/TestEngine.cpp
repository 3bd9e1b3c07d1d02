/*
 * Runs an application on a headless platform and steps it by hand. Input, focus and waiting all
 * end in Step, which moves the platform's clock, runs one frame and then raises e_onFrameEnded, so
 * time passes only when a test asks for it. Assets written by a test go to a temporary folder that
 * stands first in the asset folders, and the log sink sorts lines into errors, warnings and infos.
 */
#include "tests/support/TestEngine.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

namespace Testing {

using namespace Engine;

namespace {

// A save folder that the caller chose is left as it is; otherwise the fallback is both stored and
// created.
HeadlessOptions WithSaveFolder(HeadlessOptions a_options, const std::filesystem::path& a_fallback) {
    if (a_options.saveFolder.empty()) create_directories(a_options.saveFolder = a_fallback);
    return a_options;
}

}  // namespace

std::filesystem::path ShippedAssets() {
    return QUELBOR_ASSETS;
}

ApplicationSettings TestEngine::DefaultSettings() {
    return {.identifier = "com.example.test",
            .version = "1.2.3",
            .assetFolders = {ShippedAssets()},
            .firstScene = std::nullopt,
            .seed = 1};
}

TestEngine::TestEngine(HeadlessOptions a_options, ApplicationSettings a_settings)
    : m_settings(std::move(a_settings)), m_platform(WithSaveFolder(std::move(a_options), m_folder.Path() / "save")) {
    // Has to be the front entry, because WriteAsset writes to the front folder.
    m_settings.assetFolders.insert(m_settings.assetFolders.begin(), m_folder.Path() / "assets");
    // The sink captures this, so the engine must stay at its address while the application can
    // log.
    m_settings.logSink = [this](Log::ELevel a_level, std::string_view a_line) {
        (a_level == Log::ELevel::Error     ? m_errors
         : a_level == Log::ELevel::Warning ? m_warnings
                                           : m_infos)
            .emplace_back(a_line);
    };
    m_application = std::make_unique<Application>(m_platform, m_settings);
}

void TestEngine::WriteAsset(std::string_view a_path, std::string_view a_content) {
    const std::filesystem::path file = m_settings.assetFolders.front() / a_path;
    create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << a_content;
}

SceneObject& TestEngine::Build(std::string_view a_json, SceneObject* a_parent) {
    // A new name for each call (Written1, Written2 and so on), so that a later build does not
    // overwrite the file of an earlier one.
    const Template written{fmt::format("Written{}", ++m_templatesBuilt)};
    WriteAsset(written.File(), a_json);
    SceneObject* object = Assets::Instantiate(written, a_parent);
    // Relies on a failed Instantiate having logged an error, whose text becomes the fatal message.
    if (!object) Log::Fatal(m_errors.back());
    return *object;
}

void TestEngine::Step(double a_seconds) {
    m_platform.PassTime(a_seconds);
    m_application->Step(a_seconds);
    e_onFrameEnded.Raise();
}

void TestEngine::Advance(double a_seconds) {
    // Rounds to whole frames, so less than half a frame steps nothing.
    for (auto frames = std::lround(a_seconds / kFrame); frames > 0; --frames) Step();
}

bool TestEngine::AdvanceUntil(const std::function<bool()>& a_condition, double a_limit) {
    // The condition is asked before each frame and once more after the last, so a limit of 0 still
    // checks it once.
    for (auto frames = std::lround(a_limit / kFrame); !a_condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void TestEngine::Touch(ETouchPhase a_phase, Vec2 a_point) {
    m_platform.Push(TouchEvent{.phase = a_phase, .position = a_point});
    Step();
}

void TestEngine::Press(Vec2 a_point) {
    Touch(ETouchPhase::Began, a_point);
}

void TestEngine::MoveTo(Vec2 a_point) {
    Touch(ETouchPhase::Moved, a_point);
}

void TestEngine::Release(Vec2 a_point) {
    Touch(ETouchPhase::Ended, a_point);
}

// Takes two frames, one for the press and one for the release.
void TestEngine::Tap(Vec2 a_point) {
    Press(a_point);
    Release(a_point);
}

void TestEngine::SetFocus(bool a_focused) {
    m_platform.SetFocused(a_focused);
    Step();
}

void TestEngine::Restart(double a_secondsAway) {
    // The old application is gone before the new one starts. Platform, settings and folders stay,
    // so saved data is there for the next run.
    m_application.reset();
    m_platform.PassTime(a_secondsAway);
    m_platform.SetFocused(true);
    m_application = std::make_unique<Application>(m_platform, m_settings);
}

bool TestEngine::SavePicture(const std::filesystem::path& a_file) {
    const std::optional<Bitmap> picture = Renderer::Capture();
    return picture && m_platform.GetDisplay()->SavePng(*picture, a_file);
}

}  // namespace Testing
