/*
 * Scales and prints an integer amount of any size.
 */
#include "toolkit/Scripts/General/Items/BigNum.h"

#include <cmath>

namespace Tavrik {

void BigNum::ApplyCoef(float a_coef) {
    constexpr int kHundredths = 100;
    const float hundredths = std::nearbyint(a_coef * kHundredths);
    if (!std::isfinite(hundredths)) return;
    // Integer arithmetic keeps huge amounts exact: 7 with 1.5 gives 7 * 150 / 100 = 10.
    amount = amount * boost::multiprecision::cpp_int{hundredths} / kHundredths;
}

std::string BigNum::ToString() const {
    return "BigNum [ " + id + " , " + amount.str() + " ]";
}

}  // namespace Tavrik
