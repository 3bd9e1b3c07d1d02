#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/Data/LineData.h"

namespace Quelbor {

class Shelf;

/// Stands at the top of a level template and says how its shelves are filled.
class LevelObject final : public Engine::Component {
public:
    bool IsPredefined() const { return !predefinedLines.empty(); }
    /// The template's own parameters, or the curve's with the template's number of locked shelves.
    DifficultyData ChooseDifficulty(int a_level) const;
    /// Why no level can be played on these shelves; none when one can.
    std::optional<std::string_view> FindFault(const std::vector<Shelf*>& a_shelves) const;

    void Describe(Engine::Fields& a_fields) override;

    /// The shelves keep their order, the holders of empty ones are switched off, and every country is used.
    bool isVertical = false;
    /// The board's width in world units, for the camera; 0 for the usual one.
    float customWidth = 0;
    /// In place of generated lines, and dealt like them: to each shelf in turn, and then round again.
    std::vector<LineData> predefinedLines;
    /// Used whole with predefined lines or when its `emptyChance` is not 0.
    std::optional<DifficultyData> predefinedDifficulty;

private:
    std::optional<std::string_view> FindFaultInLines(const std::vector<Shelf*>& a_shelves) const;
};

}  // namespace Quelbor
