#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ScreenSettings.h"

namespace Engine {

class Fields;

/// What Project.json says of the game as a whole.
struct Project {
    static const Project& Get();

    void Describe(Fields& a_fields);

    /// Its place from back to front.
    std::optional<int> FindSortingLayer(std::string_view a_name) const;
    std::optional<int> FindPhysicsLayer(std::string_view a_name) const;

    std::vector<std::string> scenes;                            ///< Files in Scenes/, by index.
    std::map<std::string, std::string, std::less<>> addresses;  ///< Templates that go by another name than their file.
    std::vector<std::string> sortingLayers{"Default"};
    std::map<std::string, int, std::less<>> physicsLayers;
    std::string inlineAtlas;  ///< Where a label's inline icons come from.
    ScreenSettings screen;
};

}  // namespace Engine
