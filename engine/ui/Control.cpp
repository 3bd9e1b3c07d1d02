/*
 * Answers what controls share: the project's touch size, whether the canvas groups allow
 * interaction, and where a screen point lies locally.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Project.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

float Control::FingerSize() {
    return Project::Get().screen.minimumTouchSize;
}

bool Control::GroupsAllowInteraction() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        // A disabled group is passed over, and one refusal on the way up outweighs the others.
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return true;
}

Vec2 Control::ScreenToLocal(Vec2 a_screenPoint) const {
    // A screen point has no depth, so it takes the object's z.
    return Object().ToLocal({Camera::MainView().ToWorld(a_screenPoint), Object().Position().z});
}

}  // namespace Engine
