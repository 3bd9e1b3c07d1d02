#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// The seconds that a WAV file plays, from its headers; none when it is not one. Needs no sound device.
std::optional<float> ReadSoundLength(const std::filesystem::path& a_file);

}  // namespace Engine
