/*
 * Replaces the global operator new with one that counts per thread, so a test can compare Count
 * before and after some work.
 */
#include "tests/allocations/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t t_allocations = 0;

}  // namespace

// The sanitizers bring their own.
#ifndef QUELBOR_SANITIZE
void* operator new(std::size_t a_size) {
    ++t_allocations;
    void* memory = std::malloc(a_size);
    // Running out of memory ends the program instead of throwing.
    if (!memory) std::abort();
    return memory;
}

void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}

void operator delete(void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}
#endif

namespace Testing::Allocations {

std::int64_t Count() {
    return t_allocations;
}

}  // namespace Testing::Allocations
