#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store that outlives the run. A key that is missing or holds another type reads as the default.
namespace Engine::Store {

bool Has(std::string_view a_key);
void Remove(std::string_view a_key);
/// Makes the entry part of the next commit though it has not changed here: another process may have changed the file.
void WriteAgain(std::string_view a_key);

int GetInt(std::string_view a_key, int a_default = 0);
void SetInt(std::string_view a_key, int a_value);
float GetFloat(std::string_view a_key, float a_default = 0);
void SetFloat(std::string_view a_key, float a_value);
std::string GetString(std::string_view a_key, std::string_view a_default = {});
void SetString(std::string_view a_key, std::string_view a_value);

/// Reads the store of this folder into memory. Whatever goes wrong is logged, and the game goes on.
void Open(const std::filesystem::path& a_folder);
/// Writes all changes as one transaction. After a failure they stay pending for the next call.
void Commit();

}  // namespace Engine::Store
