#pragma once

#include <filesystem>

#include "engine/Application.h"

namespace Quelbor {

/// What the engine needs to run the game from these assets, on whichever platform.
Engine::ApplicationSettings MakeSettings(const std::filesystem::path& a_assetFolder);

}  // namespace Quelbor
