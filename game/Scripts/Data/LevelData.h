#pragma once

#include <deque>
#include <vector>

#include "game/Scripts/Data/LineData.h"

namespace Quelbor {

/// The lines of one shelf, front line first.
struct ShelfData {
    std::deque<LineData> lines;
};

/// The lines of a whole level, indexed like the generator's shelves. Shelves past the end get none.
struct LevelData {
    std::vector<ShelfData> shelves;
};

}  // namespace Quelbor
