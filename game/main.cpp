/*
 * Finds the game's assets, creates the platform and runs the application until it ends. Missing
 * assets or a failed platform end the program with EXIT_FAILURE.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/Scripts/General/Startup.h"

using namespace Engine;

namespace {

/// A build has its assets beside the program, an installation in its shared folder.
std::optional<std::filesystem::path> FindAssets(const std::filesystem::path& a_programFolder) {
    // The first match wins. From /usr/bin the second place becomes /usr/share/quelbor.
    for (const char* place : {"assets", "../share/quelbor"}) {
        const std::filesystem::path folder = (a_programFolder / place).lexically_normal();
        // The error_code overload makes a folder that can't be examined count as absent instead of
        // throwing.
        if (std::error_code ignored; exists(folder / "Project.json", ignored)) return folder;
    }
    return std::nullopt;
}

}  // namespace

int main() {
    const std::filesystem::path programFolder = SdlPlatform::ExecutableFolder();
    const auto assets = FindAssets(programFolder);
    if (!assets) {
        Log::Error("The game's files are missing: {} has no assets or ../share/quelbor.", programFolder.string());
        return EXIT_FAILURE;
    }

    const auto platform = SdlPlatform::Create(
        {.organisation = "Orvane", .name = "Quelbor", .icon = *assets / "Sprites/UI/AppIcon@0.png"});
    if (!platform) return EXIT_FAILURE;

    // The application is a temporary, so it is destroyed before the platform it uses.
    Application(*platform, Quelbor::MakeSettings(*assets)).Run();
    return EXIT_SUCCESS;
}
