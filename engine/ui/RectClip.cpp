/*
 * Narrows the clip to the object's rectangle; nested clips leave their overlap.
 */
#include "engine/ui/RectClip.h"

namespace Engine {

ENGINE_COMPONENT(RectClip);

void RectClip::Affect(DrawState& o_state) const {
    o_state.clip = o_state.clip.Intersection(Object().WorldRect());
}

}  // namespace Engine
