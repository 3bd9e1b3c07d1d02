#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Event.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

inline constexpr double kFrame = 1.0 / 60;

/// The folder of the shipped assets in the build tree.
std::filesystem::path ShippedAssets();

/// An engine on the headless platform and a temporary store, under a clock that the caller moves.
class TestEngine {
public:
    /// With no scene, the shipped assets and seed 1.
    static Engine::ApplicationSettings DefaultSettings();

    /// Without a save folder in the options it makes a temporary one.
    explicit TestEngine(Engine::HeadlessOptions a_options = {},
                        Engine::ApplicationSettings a_settings = DefaultSettings());

    Engine::HeadlessPlatform& Platform() { return m_platform; }

    /// Adds an asset file that hides the shipped one of that path. A file is read once a run.
    void WriteAsset(std::string_view a_path, std::string_view a_content);
    /// Instantiates a template written in place; one that does not read ends the program with its error.
    Engine::SceneObject& Build(std::string_view a_json, Engine::SceneObject* a_parent = nullptr);

    void Step() { Step(frameTime()); }
    void Step(double a_seconds);
    /// Steps as many frames as that is at the usual rate.
    void Advance(double a_seconds);
    /// False when the time ran out first.
    bool AdvanceUntil(const std::function<bool()>& a_condition, double a_limit = 10);

    /// Each is one event of the first finger at a screen point, and one frame.
    void Press(Engine::Vec2 a_point);
    void MoveTo(Engine::Vec2 a_point);
    void Release(Engine::Vec2 a_point);
    void Tap(Engine::Vec2 a_point);
    /// Takes effect in the frame that it steps.
    void SetFocus(bool a_focused);

    /// Quits, lets the wall clock run on, and starts again on the same store.
    void Restart(double a_secondsAway = 0);

    /// Draws the scene into a PNG file. Needs the option `draw`.
    bool SavePicture(const std::filesystem::path& a_file);

    /// What has been logged, across restarts.
    std::vector<std::string>& Errors() { return m_errors; }
    std::vector<std::string>& Warnings() { return m_warnings; }
    std::vector<std::string>& Infos() { return m_infos; }

    Engine::Application& App() { return *m_application; }

    /// Asked for the length of every frame that is not given one.
    std::function<double()> frameTime = [] { return kFrame; };
    /// After every step, across restarts.
    Engine::Event<> e_onFrameEnded;

private:
    void Touch(Engine::ETouchPhase a_phase, Engine::Vec2 a_point);

    TemporaryFolder m_folder;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_infos;
    int m_templatesBuilt = 0;
    Engine::ApplicationSettings m_settings;
    Engine::HeadlessPlatform m_platform;
    std::unique_ptr<Engine::Application> m_application;
};

}  // namespace Testing
