/*
 * Decides which difficulty a template gets and whether its shelves can take their lines.
 * LevelGenerator asks FindFault before it keeps the template, and ChooseDifficulty after that.
 */
#include "game/Scripts/Gameplay/Generation/LevelObject.h"

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/QuelborConfigs.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(LevelObject);

DifficultyData LevelObject::ChooseDifficulty(int a_level) const {
    const DifficultyData own = predefinedDifficulty.value_or(DifficultyData{});
    if (IsPredefined() || own.emptyChance != 0) return own;
    DifficultyData difficulty = QuelborConfigs::GenerateDifficultyForLevel(a_level);
    // A count of 0 in the template leaves the curve's own number in place.
    if (own.lockedShelves > 0) difficulty.lockedShelves = own.lockedShelves;
    return difficulty;
}

std::optional<std::string_view> LevelObject::FindFault(const std::vector<Shelf*>& a_shelves) const {
    if (a_shelves.empty()) return "it has no shelf";
    if (predefinedDifficulty && predefinedDifficulty->uids < 0) return "its number of ids is negative";
    if (IsPredefined()) return FindFaultInLines(a_shelves);
    // Generated lines have three slots, so each shelf must take that many; predefined lines are
    // measured by their own length.
    if (std::ranges::all_of(a_shelves, [](const Shelf* a_shelf) { return a_shelf->TakesLineOf(kMergeSize); })) {
        return std::nullopt;
    }
    return "a shelf has too few slots for a generated line";
}

std::optional<std::string_view> LevelObject::FindFaultInLines(const std::vector<Shelf*>& a_shelves) const {
    if (!predefinedDifficulty) return "it has predefined lines but no predefined difficulty";
    std::map<int, int> copies;
    for (std::size_t i = 0; i < predefinedLines.size(); ++i) {
        const std::vector<int>& ids = predefinedLines[i].pickupIDs;
        // The same round-robin by which LevelGenerator deals the lines, so each is checked against
        // the shelf it will get.
        const Shelf& shelf = *a_shelves[i % a_shelves.size()];
        if (!shelf.TakesLineOf(static_cast<int>(ids.size()))) return "a line is longer than its shelf";
        for (const int id : ids) {
            // Negative ids are gaps and do not count as balls.
            if (id >= 0) ++copies[id];
        }
    }
    if (copies.empty()) return "its lines hold no ball";
    for (const auto& [id, count] : copies) {
        // Six balls of an id pass, but four do not: one would be left over with nothing to merge
        // with.
        if (count % kMergeSize != 0) return "the balls of an id do not come in threes";
    }
    return std::nullopt;
}

void LevelObject::Describe(Fields& a_fields) {
    a_fields.Optional("isVertical", isVertical);
    a_fields.Optional("customWidth", customWidth);
    a_fields.Optional("predefinedLines", predefinedLines);
    a_fields.Optional("predefinedDifficulty", predefinedDifficulty);
}

}  // namespace Quelbor
