/*
 * A press arms the turning, each update converts pointer movement into degrees, and a release lets
 * the last turn fade. Until a press has moved far enough to be a drag it turns nothing, and
 * releasing it then counts as a tap. The pointer handlers only set state; the update does the
 * rotating.
 */
#include "toolkit/Scripts/Utils/Behaviours/DragRotateTag.h"

#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr float kSpeedDivisor = 3;
constexpr float kRunOutPerFrame = 0.9f;
constexpr float kStandstill = 8 * std::numeric_limits<float>::denorm_min();
constexpr float kFastDragWindow = 2;  ///< Seconds since the last drag began.

}  // namespace

ENGINE_COMPONENT(DragRotateTag);

void DragRotateTag::SetHeroVisual(SceneObject* a_go) {
    HeroVisual = a_go;
    if (!Cam) Cam = Camera::Main();
}

void DragRotateTag::Describe(Fields& a_fields) {
    a_fields.Optional("HeroVisual", HeroVisual);
    a_fields.Optional("RotationAxis", RotationAxis);
    a_fields.Optional("bUseCanvasRaycater", bUseCanvasRaycater);
    a_fields.Optional("ROTATE_THRESHOLD", ROTATE_THRESHOLD);
    a_fields.Optional("RotationSpeed", RotationSpeed);
    a_fields.Optional("FastRotationThreshold", FastRotationThreshold);
}

void DragRotateTag::OnUpdate() {
    if (bPointerDown) {
        FollowPointer();
    } else {
        bMoved = false;
        // Applied per frame, not per second: a turn of 10 degrees is followed by 9, then 8.1.
        DeltaPos.x *= kRunOutPerFrame;
    }

    if (bRaycastHit && HeroVisual && std::abs(DeltaPos.x) >= kStandstill) {
        HeroVisual->Rotate(DeltaPos.x * RotationAxis, ESpace::Self);
    } else {
        DeltaPos = Vec3{0};
    }
}

void DragRotateTag::OnPointerDown(const PointerEvent& a_event) {
    const Camera* camera = Camera::Main();
    // A press that misses clears the hit flag, which also stops a turn still running out.
    bRaycastHit = bUseCanvasRaycater ||
                  (camera && HeroVisual && HeroVisual == Physics::Raycast(camera->ScreenPointToRay(a_event.position)));
    bPointerDown = bPointerDown || bRaycastHit;
    DeltaPos = Vec3{0};
    // Without this, the first frame would measure movement from the previous press and make the
    // object jump.
    PrevMousePos.reset();
    ClickPos = ToWorld(a_event.position);
}

void DragRotateTag::OnPointerUp(const PointerEvent&) {
    // The moved flag is still valid here, because it is cleared by a later update with the pointer
    // up.
    if (bPointerDown && !bMoved && OnPointerUpEvent) OnPointerUpEvent();
    bPointerDown = false;
}

void DragRotateTag::FollowPointer() {
    const Vec3 point = ToWorld(Input::PointerPosition());
    const std::optional<Vec3> previous = std::exchange(PrevMousePos, point);
    if (!previous) return;
    // Previous minus current, so moving 0.3 units towards positive x at speed 10 gives -1 degree.
    DeltaPos = (*previous - point) * RotationSpeed / kSpeedDivisor;
    if (!bMoved) WatchForDrag(glm::dot(point - ClickPos, point - ClickPos));
}

void DragRotateTag::WatchForDrag(float a_squaredDistance) {
    const auto now = static_cast<float>(Time::SinceSceneLoad());
    if (now - LastRotationTime > kFastDragWindow) {
        CummulativeDeltaPosX = 0;
    } else {
        // Adds the distance from the press once per frame until the drag begins, so slow starts
        // add up too.
        CummulativeDeltaPosX += a_squaredDistance;
        if (CummulativeDeltaPosX >= FastRotationThreshold) {
            EventOnFastRotation.Raise();
            CummulativeDeltaPosX = 0;
        }
    }

    bMoved = CheckDragTreshold(a_squaredDistance);
    if (bMoved) {
        LastRotationTime = now;
    } else {
        // Discards small movement, so a tap does not turn the object.
        DeltaPos = Vec3{0};
    }
}

Vec3 DragRotateTag::ToWorld(Vec2 a_screenPoint) const {
    return Cam ? Cam->ScreenToWorld(a_screenPoint) : Vec3{0};
}

}  // namespace Tavrik
