#pragma once

#include <string>

namespace Tavrik {

/// 128 random bits as 32 lower-case hexadecimal digits, in groups of 8-4-4-4-12.
std::string NewRandomIdentifier();

}  // namespace Tavrik
