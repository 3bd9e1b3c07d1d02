#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

/// A look at the repository's own files, for the tests that hold code and data together.
namespace Testing::ProjectFiles {

/// The JSON files below a folder of the game's assets, each as its path from there without the ending.
std::set<std::string> DataNames(const std::filesystem::path& a_folder);
/// Searches the files below these folders for a plain text followed by a pattern, and gives the pattern's first group.
std::set<std::string> Matches(const std::string& a_start, const std::string& a_rest,
                              std::initializer_list<const char*> a_folders);

}  // namespace Testing::ProjectFiles
