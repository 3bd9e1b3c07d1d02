/*
 * Walks folders below QUELBOR_SOURCES anew on each call and gives sorted sets without duplicates,
 * so that names in code can be compared with names of data.
 */
#include "tests/game/ProjectFiles.h"

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace Testing::ProjectFiles {

std::set<std::string> DataNames(const fs::path& a_folder) {
    const fs::path root = fs::path{QUELBOR_SOURCES} / "game/Assets" / a_folder;
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{root}) {
        const fs::path& file = entry.path();
        // Below the root, a file Boards/Box.json becomes Boards/Box.
        if (file.extension() == ".json") names.insert(file.lexically_relative(root).replace_extension().string());
    }
    return names;
}

std::set<std::string> Matches(const std::string& a_start, const std::string& a_rest,
                              std::initializer_list<const char*> a_folders) {
    const std::regex pattern{a_start + a_rest};
    std::set<std::string> found;
    for (const char* folder : a_folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{fs::path{QUELBOR_SOURCES} / folder}) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file{entry.path()};
            for (std::string line; std::getline(file, line);) {
                // a_start is used twice, as plain text here and as the head of the regex, so it
                // has to mean the same in both.
                if (line.find(a_start) == std::string::npos) continue;
                // Takes each match on the line, not just the first.
                found.insert(std::sregex_token_iterator{line.begin(), line.end(), pattern, 1}, {});
            }
        }
    }
    return found;
}

}  // namespace Testing::ProjectFiles
