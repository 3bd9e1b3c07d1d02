/*
 * Gives freed heap memory back to the system under glibc; elsewhere it does nothing.
 */
#include "engine/core/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine::Memory {

void ReturnFreeRoom() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine::Memory
