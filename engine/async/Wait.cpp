/*
 * Builds a wait for a condition out of waits for the next frame.
 */
#include "engine/async/Wait.h"

namespace Engine {

Task<> WaitUntil(std::function<bool()> a_condition) {
    while (!a_condition()) co_await NextFrame();
}

}  // namespace Engine
