#pragma once

#include "engine/assets/Fields.h"

namespace Tavrik {

/// a x² + b x + c.
struct QuadraticFunction {
    float a = 0;
    float b = 0;
    float c = 0;

    float Value(float a_x) const { return a * a_x * a_x + b * a_x + c; }
    /// An x with that value, a positive one when there is a choice; not a number when there is none.
    float GetPositiveRootFor(float a_value) const;

    void Describe(Engine::Fields& a_fields);
};

/// a x³ + b x² + c x + d.
struct CubicFunction {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    float Value(float a_x) const { return a * a_x * a_x * a_x + b * a_x * a_x + c * a_x + d; }

    void Describe(Engine::Fields& a_fields);
};

}  // namespace Tavrik
