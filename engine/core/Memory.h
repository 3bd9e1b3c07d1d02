#pragma once

#include <cstddef>

namespace Engine::Memory {

inline constexpr std::size_t kCacheLine = 64;

/// Asks for memory ahead of its use. A walk over many small objects all over the heap would otherwise wait for each of
/// them in turn, while it can wait for all of them at once.
inline void Prefetch(const void* a_start, std::size_t a_bytes) {
    const auto* start = static_cast<const char*>(a_start);
    for (std::size_t offset = 0; offset < a_bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
    __builtin_prefetch(start + a_bytes - 1);
}

/// Hands the heap's free room back to the system. Reading pictures leaves much of it behind, where nothing that a frame
/// allocates would take it.
void ReturnFreeRoom();

}  // namespace Engine::Memory
