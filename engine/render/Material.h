#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Fields;

/// A look that several sprite renderers can be given: `{"tint": "#707090"}` dims a sprite and keeps it opaque.
struct Material {
    Color tint;  ///< Multiplies the renderer's own colour.

    void Describe(Fields& a_fields);

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
