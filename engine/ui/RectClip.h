#pragma once

#include "engine/render/DrawNode.h"

namespace Engine {

/// Whatever is below it is drawn and touched only inside its object's rectangle. It has no fields.
class RectClip final : public DrawNode {
public:
    void Affect(DrawState& o_state) const override;
};

}  // namespace Engine
