#pragma once

#include <span>

#include "engine/render/DrawNode.h"

namespace Engine {

struct DrawEntry {
    DrawNode* node = nullptr;
    DrawState state;
};

/// Who is in front of whom: by sorting layer, then order, then sorting group, then hierarchy. It needs no display.
namespace DrawOrder {

/// The active nodes that take a place, back to front, as the scene is now. The list holds until the next call.
std::span<const DrawEntry> Collect();
/// Has the next call sort anew, after a node's sort key has changed. Changes of the hierarchy, and of which objects
/// and components are on, it notices by itself.
void Reorder();

}  // namespace DrawOrder
}  // namespace Engine
