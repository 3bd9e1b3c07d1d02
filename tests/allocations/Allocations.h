#pragma once

#include <cstdint>

/// A program that links this counts its calls of `operator new`. Under the sanitizers, which bring their own, it
/// counts nothing.
namespace Testing::Allocations {

/// On this thread, so far.
std::int64_t Count();

}  // namespace Testing::Allocations
