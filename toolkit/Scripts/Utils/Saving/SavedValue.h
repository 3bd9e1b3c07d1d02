#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/WallClock.h"

namespace Tavrik {

/// The place in a saved form that one value is written to. It is null until then.
class SaveWriter {
public:
    explicit SaveWriter(nlohmann::ordered_json& o_place) : m_place(&o_place) {}

    void BeginList();
    void BeginObject();
    /// The new place is valid until the next one is added.
    SaveWriter AddElement();
    SaveWriter AddMember(std::string_view a_name);

    nlohmann::ordered_json& Json() const { return *m_place; }

private:
    nlohmann::ordered_json* m_place;
};

/// One value of a saved form that is being read.
class SaveReader {
public:
    SaveReader(const nlohmann::ordered_json& a_value, std::string& o_problem)
        : m_value(&a_value), m_problem(&o_problem) {}

    bool IsNull() const;
    bool IsList() const;
    bool IsObject() const;

    /// Empty for a value of another kind.
    std::vector<SaveReader> Elements() const;
    std::vector<std::pair<std::string_view, SaveReader>> Members() const;
    std::optional<SaveReader> Find(std::string_view a_name) const;

    /// Notes what should have stood here. Always false, so that a reader can return it.
    bool Expected(std::string_view a_what) const;

    const nlohmann::ordered_json& Json() const { return *m_value; }

private:
    const nlohmann::ordered_json* m_value;
    std::string* m_problem;
};

// A type can be saved when it has a `WriteSaved` and a `ReadSaved`, beside it or in this namespace.
void WriteSaved(SaveWriter a_writer, bool a_value);
void WriteSaved(SaveWriter a_writer, int a_value);
void WriteSaved(SaveWriter a_writer, float a_value);
void WriteSaved(SaveWriter a_writer, const std::string& a_value);
void WriteSaved(SaveWriter a_writer, Engine::UtcTime a_value);
/// A literal would be written as `true`.
void WriteSaved(SaveWriter a_writer, const char* a_value) = delete;

bool ReadSaved(SaveReader a_reader, bool& o_value);
bool ReadSaved(SaveReader a_reader, int& o_value);
bool ReadSaved(SaveReader a_reader, float& o_value);
/// Null reads as empty; `std::optional<std::string>` tells the two apart.
bool ReadSaved(SaveReader a_reader, std::string& o_value);
bool ReadSaved(SaveReader a_reader, Engine::UtcTime& o_value);

}  // namespace Tavrik
