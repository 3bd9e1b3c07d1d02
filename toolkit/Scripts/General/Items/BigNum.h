#pragma once

#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace Tavrik {

/// An amount of something that may grow without bound.
struct BigNum {
    std::string id = "None";
    boost::multiprecision::cpp_int amount;

    /// Multiplies by the coefficient, taken to whole hundredths, and cuts the fraction off.
    void ApplyCoef(float a_coef);
    std::string ToString() const;
};

}  // namespace Tavrik
