#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// None for whatever is not a file that can be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& a_file);

}  // namespace Engine
