/*
 * Reads hand-written shelves and copies them into a `LevelData`, keeping the order of shelves and
 * lines and leaving the source as it was for another call.
 */
#include "game/Scripts/Data/GenerateLevelData.h"

namespace Quelbor {

using namespace Engine;

void GenerateShelfData::Describe(Fields& a_fields) {
    a_fields.Required("lines", lines);
}

LevelData GenerateLevelData::CreateNew() const {
    LevelData level;
    for (const GenerateShelfData& shelf : shelves) level.shelves.push_back({{shelf.lines.begin(), shelf.lines.end()}});
    return level;
}

void GenerateLevelData::Describe(Fields& a_fields) {
    a_fields.Required("shelves", shelves);
}

}  // namespace Quelbor
