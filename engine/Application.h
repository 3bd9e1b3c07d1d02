#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {

class Platform;

/// What a game tells the engine about itself.
struct ApplicationSettings {
    std::string identifier;
    std::string version;
    std::vector<std::filesystem::path> assetFolders;  ///< The first that has a file wins.
    std::function<void()> beforeFirstScene;
    std::optional<int> firstScene = 0;
    std::optional<std::uint64_t> seed;  ///< None: another in every run.
    Log::Sink logSink;                  ///< None: the standard error stream.
};

/// One run of the engine, from the first scene to the quit. Destroying it is quitting.
class Application {
public:
    Application(Platform& a_platform, ApplicationSettings a_settings);
    ~Application();

    /// Those of the running application.
    static const ApplicationSettings& Settings();

    /// Plays until the platform asks to quit.
    void Run();
    /// One frame that lasts so long, for whoever moves the clock by hand. Without focus no time passes.
    void Step(double a_seconds);
    /// Draws the scene as it stands, when the platform has a display.
    void Draw();

private:
    void SetFocus(bool a_focused);

    RunScope m_scope;
    Platform& m_platform;
    bool m_focused = true;
    bool m_quitting = false;
};

}  // namespace Engine
