#pragma once

#include <optional>

#include "engine/assets/Fields.h"

namespace Engine {

/// An object's pose and rectangle as data gives them. Reading again changes only what is named.
struct PoseData {
    bool ReadRotation(const DataNode& a_node);
    bool ReadRect(const DataNode& a_node);
    void ApplyTo(Transform& a_transform) const;

    Vec3 position{0};
    Vec3 degrees{0};
    Vec3 scale{1};

    bool hasRect = false;
    Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 pivot{0.5f};
    Vec2 size{0};
    std::optional<Vec4> margin;
};

}  // namespace Engine
