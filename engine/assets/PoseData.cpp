/*
 * Reads an object's rotation and rectangle from data and applies the whole pose to a Transform.
 * Reads may be layered, as when a template extends another, so ReadRect starts from the current
 * values. Margins are kept as given and only become a size and an offset in ApplyTo, when the
 * final anchors and pivot are known.
 */
#include "engine/assets/PoseData.h"

#include <algorithm>

namespace Engine {
namespace {

/// The value of the key "anchor".
struct Anchor {
    Rect shares;
};

// Each entry gives the low and the high corner as shares, with y = 1 at the top. Corners that
// differ on an axis stretch along it.
const std::pair<std::string_view, Rect> kNamedAnchors[] = {
    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
    {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},   {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},       {"bottomLeft", {{0, 0}, {0, 0}}},  {"bottomRight", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretchTop", {{0, 1}, {1, 1}}},  {"stretchMiddle", {{0, 0.5}, {1, 0.5}}},
    {"stretchBottom", {{0, 0}, {1, 0}}},  {"stretchLeft", {{0, 0}, {0, 1}}}, {"stretchCenter", {{0.5, 0}, {0.5, 1}}},
    {"stretchRight", {{1, 0}, {1, 1}}},
};

bool ReadData(const DataNode& a_node, Anchor& o_anchor) {
    if (std::string name; a_node.IsString() && ReadData(a_node, name)) {
        const auto* found = std::ranges::find(kNamedAnchors, name, &std::pair<std::string_view, Rect>::first);
        if (found == std::end(kNamedAnchors)) return a_node.Fail("unknown anchor \"" + name + "\"");
        o_anchor.shares = found->second;
        return true;
    }
    std::vector<float> shares;
    if (!ReadData(a_node, shares)) return false;
    if (shares.size() != 2 && shares.size() != 4) return a_node.Fail("expected a name, or 2 or 4 numbers");
    // With two numbers, size - 2 is 0, so both corners are the same point: [0.5, 1] equals "top".
    // With four, the last two are the high corner.
    o_anchor.shares = {{shares[0], shares[1]}, {shares[shares.size() - 2], shares.back()}};
    return true;
}

}  // namespace

bool PoseData::ReadRotation(const DataNode& a_node) {
    // Clears what an earlier read left, so 45 after [10, 20, 30] gives (0, 0, 45) and not (10, 20,
    // 45).
    degrees = Vec3{0};
    return a_node.IsNumber() ? ReadData(a_node, degrees.z) : ReadData(a_node, degrees);
}

bool PoseData::ReadRect(const DataNode& a_node) {
    if (!a_node.IsObject()) return a_node.Fail("expected an object");
    // Starts from the current anchors, so a rectangle that does not name "anchor" keeps them.
    Anchor anchor{anchors};
    Fields fields;
    fields.Optional("anchor", anchor);
    fields.Optional("pivot", pivot);
    fields.Optional("position", position);
    fields.Optional("size", size);
    fields.Optional("margin", margin);
    if (!fields.Read(a_node)) return false;
    anchors = anchor.shares;
    hasRect = true;
    return true;
}

void PoseData::ApplyTo(Transform& a_transform) const {
    a_transform.SetLocalPosition(position);
    a_transform.SetLocalRotation(FromEuler(degrees));
    a_transform.SetLocalScale(scale);
    if (!hasRect) return;

    Vec2 offset{position};
    Vec2 sizeDelta = size;
    for (int axis = 0; axis < 2 && margin; ++axis) {
        // Where the anchors meet there is nothing to stretch, so this axis keeps its size and
        // position.
        if (anchors.Size()[axis] == 0) continue;
        // The margin holds the low sides in 0 and 1 and the high sides in 2 and 3. With 10 and 30
        // on x and a pivot of 0.5, the size delta is -40 and the offset 10 - 20 = -10.
        sizeDelta[axis] = -(*margin)[axis] - (*margin)[axis + 2];
        offset[axis] = (*margin)[axis] + sizeDelta[axis] * pivot[axis];
    }
    a_transform.SetAnchors(anchors);
    a_transform.SetPivot(pivot);
    a_transform.SetSizeDelta(sizeDelta);
    a_transform.SetAnchoredPosition(offset);
}

}  // namespace Engine
