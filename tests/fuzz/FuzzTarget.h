#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

/// What libFuzzer calls with each input. Every target defines it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_bytes, std::size_t a_size);

namespace Testing {

inline std::string_view AsText(const std::uint8_t* a_bytes, std::size_t a_size) {
    return {reinterpret_cast<const char*>(a_bytes), a_size};
}

/// A broken rule ends the program, which is how a fuzzer learns of it.
inline void Require(bool a_holds, std::string_view a_rule) {
    if (!a_holds) Engine::Log::Fatal(a_rule);
}

}  // namespace Testing
