/*
 * Reads and writes whole files and resources, and lists folders for the typed loaders in the
 * header. File system errors do not throw here: they turn into a missing result, a false or a
 * shorter list.
 */
#include "toolkit/Scripts/Utils/SaveLoadData.h"

#include <algorithm>
#include <fstream>

#include <fnmatch.h>

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"

namespace Tavrik::SaveLoadData {

using namespace Engine;

std::string SaveConfigPath() {
    // Each version string leads to its own folder, so a changed version no longer finds the
    // earlier files through this path.
    return Device::SaveFolder().string() + "/v" + Application::Settings().version + "/";
}

std::optional<std::string> LoadTextFileFromRes(std::string_view a_fileName) {
    return Assets::LoadResource(a_fileName);
}

std::optional<std::string> LoadBytesFromResourcesData(std::string_view a_fileName) {
    return Assets::LoadResource(a_fileName);
}

bool SaveBytesToFile(const std::string& a_name, const std::string& a_path, std::string_view a_data,
                     const std::string& a_postFix) {
    std::error_code ignoredError;
    // The error can be ignored because a missing folder makes the opening below fail, and the
    // result reports that.
    std::filesystem::create_directories(a_path, ignoredError);
    std::ofstream file{a_path + a_name + a_postFix, std::ios::binary};
    file << a_data;
    // Closing flushes the buffer, so a write that fails only then still shows in `good()`.
    file.close();
    return file.good();
}

std::optional<std::string> LoadBytesFromFile(const std::string& a_name, const std::string& a_path,
                                             const std::string& a_postFix) {
    return ReadWholeFile(a_path + a_name + a_postFix);
}

std::optional<std::string> LoadTextFile(const std::string& a_filePath) {
    std::optional<std::string> text = ReadWholeFile(a_filePath);
    if (text) std::erase_if(*text, [](char a_character) { return a_character == '\n' || a_character == '\r'; });
    return text;
}

std::vector<std::filesystem::path> Detail::ListFiles(const std::string& a_folder, const std::string& a_pattern) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, hence an empty list. An error
    // while advancing ends the loop with the files found so far.
    for (std::filesystem::directory_iterator entry{a_folder, error}, end; entry != end; entry.increment(error)) {
        const bool matches = fnmatch(a_pattern.c_str(), entry->path().filename().c_str(), 0) == 0;
        if (matches && entry->is_regular_file(error)) files.push_back(entry->path());
    }
    // Directory iteration has no specified order, and `LoadObjects` promises the order of names.
    std::ranges::sort(files);
    return files;
}

}  // namespace Tavrik::SaveLoadData
