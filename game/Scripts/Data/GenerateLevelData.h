#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/Scripts/Data/LevelData.h"

namespace Quelbor {

/// A shelf's lines as they are written in data.
struct GenerateShelfData {
    void Describe(Engine::Fields& a_fields);

    std::vector<LineData> lines;
};

/// A level's lines as they are written in data.
struct GenerateLevelData {
    LevelData CreateNew() const;
    void Describe(Engine::Fields& a_fields);

    std::vector<GenerateShelfData> shelves;
};

}  // namespace Quelbor
