/*
 * Describes the fields of the project's settings, keeps them for the run and looks up layers by
 * name.
 */
#include "engine/assets/Project.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace Engine {

const Project& Project::Get() {
    struct Loaded {
        // A project that does not load falls back to the defaults, so callers always get a
        // Project: one with no scenes and the single sorting layer "Default".
        Project project = Assets::Load<Project>("Project.json").value_or(Project{});
    };
    return PerRun<Loaded>().project;
}

void Project::Describe(Fields& a_fields) {
    a_fields.Required("scenes", scenes);
    a_fields.Optional("addresses", addresses);
    // A list in the data replaces "Default" and does not add to it, so the data has to name that
    // layer again to keep it.
    a_fields.Optional("sortingLayers", sortingLayers);
    a_fields.Optional("physicsLayers", physicsLayers);
    a_fields.Optional("inlineAtlas", inlineAtlas);
    a_fields.Optional("screen", screen);
}

void ScreenSettings::Describe(Fields& a_fields) {
    a_fields.Optional("canvasWidth", canvasWidth);
    a_fields.Optional("widestShape", widestShape);
    a_fields.Optional("tallestShape", tallestShape);
    a_fields.Optional("preferredHeight", preferredHeight);
    a_fields.Optional("barColor", barColor);
    a_fields.Optional("minimumTouchSize", minimumTouchSize);
}

std::optional<int> Project::FindSortingLayer(std::string_view a_name) const {
    const auto found = std::ranges::find(sortingLayers, a_name);
    if (found == sortingLayers.end()) return std::nullopt;
    return static_cast<int>(found - sortingLayers.begin());
}

// Gives the number listed for the name, not its place in the map. None keeps an unknown name apart
// from layer 0.
std::optional<int> Project::FindPhysicsLayer(std::string_view a_name) const {
    const auto found = physicsLayers.find(a_name);
    if (found == physicsLayers.end()) return std::nullopt;
    return found->second;
}

}  // namespace Engine
