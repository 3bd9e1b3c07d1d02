/*
 * Evaluates polynomials backwards and lists their coefficients as named fields.
 */
#include "toolkit/Scripts/Utils/Helpers/Polynomials.h"

#include <cmath>

namespace Tavrik {

float QuadraticFunction::GetPositiveRootFor(float a_value) const {
    if (a == 0) return b == 0 ? a_value : (a_value - c) / b;
    // Solves a x² + b x + (c - value) = 0. A negative discriminant makes the root not a number,
    // which fails the comparison below and is returned through the second branch.
    const float spread = std::sqrt(b * b - 4 * a * (c - a_value));
    const float root = (spread - b) / (2 * a);
    return root >= 0 ? root : (-b - spread) / (2 * a);
}

void QuadraticFunction::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("a", a);
    a_fields.Optional("b", b);
    a_fields.Optional("c", c);
}

void CubicFunction::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("a", a);
    a_fields.Optional("b", b);
    a_fields.Optional("c", c);
    a_fields.Optional("d", d);
}

}  // namespace Tavrik
