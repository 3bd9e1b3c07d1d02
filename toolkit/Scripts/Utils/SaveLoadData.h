#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "toolkit/Scripts/Utils/Saving/SavedForm.h"

/// Texts, bytes and saved forms in files and in the built-in resources. Whatever is missing gives none, and whatever
/// writes answers whether it has. A path and a name are joined as they are, so a path ends with its slash.
namespace Tavrik::SaveLoadData {

/// A folder among the saves for this version of the application.
std::string SaveConfigPath();

std::optional<std::string> LoadTextFileFromRes(std::string_view a_fileName);
std::optional<std::string> LoadBytesFromResourcesData(std::string_view a_fileName);
/// Makes the folder when it is missing.
bool SaveBytesToFile(const std::string& a_name, const std::string& a_path, std::string_view a_data,
                     const std::string& a_postFix);
std::optional<std::string> LoadBytesFromFile(const std::string& a_name, const std::string& a_path,
                                             const std::string& a_postFix);
/// Its lines, with nothing between them.
std::optional<std::string> LoadTextFile(const std::string& a_filePath);

namespace Detail {

std::vector<std::filesystem::path> ListFiles(const std::string& a_folder, const std::string& a_pattern);

/// The binary form of an object. The caller chooses the type: the name in the bytes only has to agree.
template <class T>
struct Typed {
    std::string type;
    std::optional<T> value;

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("type", type).Add("value", value); }
};

}  // namespace Detail

/// A resource that is there but does not read is logged.
template <class T>
std::optional<T> LoadObjectFromJSONRes(std::string_view a_fileName) {
    const std::string text = LoadTextFileFromRes(a_fileName).value_or("");
    if (text.empty()) return std::nullopt;
    std::string problem;
    std::optional<T> object = SavedForm::Read<T>(text, problem);
    if (!object) Engine::Log::Error("The resource \"{}\" does not read: {}", a_fileName, problem);
    return object;
}

template <class T>
std::string ToByteArray(const T& a_data) {
    return SavedForm::Write(Detail::Typed<T>{std::string{Engine::FullTypeName<T>()}, a_data}, SavedForm::EFormat::Cbor);
}

/// None for the bytes of another type.
template <class T>
std::optional<T> FromByteArray(std::string_view a_byteArray) {
    std::string ignoredProblem;
    const auto typed = SavedForm::Read<Detail::Typed<T>>(a_byteArray, ignoredProblem, SavedForm::EFormat::Cbor);
    return typed && typed->type == Engine::FullTypeName<T>() ? typed->value : std::nullopt;
}

template <class T>
std::optional<T> LoadObjectFromFile(const std::filesystem::path& a_path) {
    return FromByteArray<T>(Engine::ReadWholeFile(a_path).value_or(""));
}

template <class T>
std::optional<T> LoadObjectFromResourcesData(std::string_view a_fileName) {
    return FromByteArray<T>(LoadBytesFromResourcesData(a_fileName).value_or(""));
}

/// One for each of the folder's files whose name matches a pattern such as "*.bytes", in the order of their names.
template <class T>
std::vector<std::optional<T>> LoadObjects(const std::string& a_path, const std::string& a_pathPattern) {
    std::vector<std::optional<T>> objects;
    for (const auto& file : Detail::ListFiles(a_path, a_pathPattern)) objects.push_back(LoadObjectFromFile<T>(file));
    return objects;
}

template <class T>
bool SaveAsJSON(const T& a_saveData, const std::string& a_path, const std::string& a_fileName) {
    return SaveBytesToFile(a_fileName, a_path, SavedForm::Write(a_saveData), ".json");
}

/// For a developer's use: it writes below the working folder.
template <class T>
bool SaveObjectToResourceFolder(const T& a_object, const std::string& a_fileName) {
    return SaveBytesToFile(a_fileName, "Assets/Yomba/Resources/", ToByteArray(a_object), ".bytes");
}

}  // namespace Tavrik::SaveLoadData
