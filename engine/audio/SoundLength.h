#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// The seconds that a WAV or Ogg Vorbis file plays, from its headers; none when it is neither. Needs no sound device.
std::optional<float> ReadSoundLength(const std::filesystem::path& a_file);

}  // namespace Engine
