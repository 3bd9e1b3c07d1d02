#pragma once

#include <string>
#include <vector>

namespace Engine {
class DataNode;
}

namespace Quelbor {

/// The id of an empty slot.
inline constexpr int kNoPickup = -1;
/// How many equal balls merge.
inline constexpr int kMergeSize = 3;

/// The ball ids of one line of a shelf, slot by slot. In data it is a plain list: `[4, -1, 9]`.
struct LineData {
    bool IsEmpty() const;
    void Shuffle();
    std::string ToString() const;

    std::vector<int> pickupIDs;
};

bool ReadData(const Engine::DataNode& a_node, LineData& o_line);

}  // namespace Quelbor
