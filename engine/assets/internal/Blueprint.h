#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PoseData.h"

namespace Engine {

/// An object as its file describes it, with all that it extends and overrides worked in.
struct Blueprint {
    struct ComponentData {
        std::string_view type;
        ComponentFactory factory;
        DataNode place;
        std::vector<std::pair<std::string_view, DataNode>> fields;
    };

    /// Worked out once a run. None, after one error, when the file or one that it extends is wrong.
    static const Blueprint* Load(const std::string& a_path);

    const std::string& Name() const { return name; }

    std::string name;
    bool active = true;
    int layer = 0;
    PoseData pose;
    std::vector<ComponentData> components;
    std::vector<Blueprint> children;
};

}  // namespace Engine
