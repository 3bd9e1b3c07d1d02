/*
 * Asks the running platform anew on each call; no size is kept here.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Platform.h"

namespace Engine::Screen {

Vec2 Size() {
    return CurrentPlatform().ScreenSize();
}

Rect SafeArea() {
    return CurrentPlatform().SafeArea();
}

}  // namespace Engine::Screen
