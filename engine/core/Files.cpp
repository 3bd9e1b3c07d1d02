/*
 * Reads a file's bytes unchanged into a string; an empty file gives an empty string, not none.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& a_file) {
    // The error code keeps a failed query from throwing.
    if (std::error_code ignored; !is_regular_file(a_file, ignored)) return std::nullopt;
    const std::ifstream file{a_file, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace Engine
