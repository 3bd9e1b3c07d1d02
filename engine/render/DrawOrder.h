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

}  // namespace DrawOrder
}  // namespace Engine
