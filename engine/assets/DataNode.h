#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;
struct DataFile;

/// A value in a data file, which knows its place for error messages. Valid for the run.
class DataNode {
public:
    /// The root of a JSON file among the assets, such as "Animations/Ball.json". Files are read once.
    /// One that is missing or does not parse gives none and an error.
    static std::optional<DataNode> Open(std::string_view a_path);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Empty for a value of another kind.
    std::vector<DataNode> Elements() const;
    std::vector<std::pair<std::string_view, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view a_key) const;
    const nlohmann::ordered_json& Json() const { return *m_value; }

    /// Logs the problem with the file and the place in it. Always false, so that a reader can return it.
    bool Fail(std::string_view a_problem) const;

    /// The object from which references in this value are looked up.
    SceneObject* Owner() const { return m_owner; }
    DataNode OwnedBy(SceneObject* a_owner) const { return {*m_file, *m_value, a_owner}; }

private:
    DataNode(const DataFile& a_file, const nlohmann::ordered_json& a_value, SceneObject* a_owner)
        : m_file(&a_file), m_value(&a_value), m_owner(a_owner) {}

    const DataFile* m_file;
    const nlohmann::ordered_json* m_value;
    SceneObject* m_owner;
};

// A type can be a field when it has a `ReadData` beside it. That answers false after exactly one `Fail`.
bool ReadData(const DataNode& a_node, bool& o_value);
bool ReadData(const DataNode& a_node, int& o_value);
bool ReadData(const DataNode& a_node, float& o_value);
bool ReadData(const DataNode& a_node, double& o_value);
bool ReadData(const DataNode& a_node, std::string& o_value);
bool ReadData(const DataNode& a_node, IVec2& o_value);
/// One number stands for all axes.
bool ReadData(const DataNode& a_node, Vec2& o_value);
/// One number stands for all axes; two leave z as it is.
bool ReadData(const DataNode& a_node, Vec3& o_value);
bool ReadData(const DataNode& a_node, Vec4& o_value);
/// "#rrggbb" or "#rrggbbaa".
bool ReadData(const DataNode& a_node, Color& o_value);

}  // namespace Engine
