#pragma once

namespace Engine::Memory {

/// Hands the heap's free room back to the system. Reading pictures leaves much of it behind, where nothing that a frame
/// allocates would take it.
void ReturnFreeRoom();

}  // namespace Engine::Memory
