/*
 * Tests, shuffles, prints and reads the ids of a line.
 */
#include "game/Scripts/Data/LineData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "game/Scripts/General/QuelborMath.h"

namespace Quelbor {

using namespace Engine;

// A negative id of any value counts as an empty slot, not just `kNoPickup`. A line with no slots
// at all is empty too.
bool LineData::IsEmpty() const {
    return std::ranges::all_of(pickupIDs, [](int a_id) { return a_id < 0; });
}

void LineData::Shuffle() {
    QuelborStatics::Shuffle(pickupIDs);
}

std::string LineData::ToString() const {
    std::string text;
    // The separator also follows the last id: 4, -1, 9 prints as "4, -1, 9, ".
    for (const int id : pickupIDs) text += fmt::format("{}, ", id);
    return text;
}

bool ReadData(const DataNode& a_node, LineData& o_line) {
    return ReadData(a_node, o_line.pickupIDs);
}

}  // namespace Quelbor
