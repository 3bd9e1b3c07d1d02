#pragma once

#include <memory>

#include "engine/platform/Display.h"

namespace Engine {

/// A picture that is drawn and read back but never shown, for platforms without a window of their own. The desktop
/// platform makes it. None, after one error, where it cannot be made.
std::unique_ptr<Display> CreateOffscreenDisplay(IVec2 a_size);
/// Only for a display that `CreateOffscreenDisplay` made.
void ResizeOffscreenDisplay(Display& a_display, IVec2 a_size);

}  // namespace Engine
