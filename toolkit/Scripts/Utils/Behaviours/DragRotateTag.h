#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"

namespace Tavrik {

/// Turns an object as the finger drags sideways, and lets it run out after the release.
class DragRotateTag final : public Engine::Component, public Engine::PointerHandler {
public:
    void SetHeroVisual(Engine::SceneObject* a_go);
    /// Whether a squared distance from the press makes it a drag.
    bool CheckDragTreshold(float a_moveDist) const { return ROTATE_THRESHOLD < a_moveDist; }

    void Describe(Engine::Fields& a_fields) override;

    using OnFastRotation = Engine::Event<>;
    OnFastRotation EventOnFastRotation;
    std::function<void()> OnPointerUpEvent;  ///< Called for a tap.
    float ROTATE_THRESHOLD = 1;
    float RotationSpeed = 10;
    float FastRotationThreshold = 3500;  ///< The sum of squared distances that makes a fast drag.
    float CummulativeDeltaPosX = 0;
    float LastRotationTime = 0;

private:
    void OnCreate() override { Cam = Engine::Camera::Main(); }
    void OnUpdate() override;
    void OnPointerDown(const Engine::PointerEvent& a_event) override;
    void OnPointerUp(const Engine::PointerEvent& a_event) override;

    void FollowPointer();
    void WatchForDrag(float a_squaredDistance);
    Engine::Vec3 ToWorld(Engine::Vec2 a_screenPoint) const;

    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::SceneObject> HeroVisual;
    Engine::Vec3 RotationAxis{0, 1, 0};
    bool bUseCanvasRaycater = false;  ///< Every press counts, not only one over the turned object's collider.

    std::optional<Engine::Vec3> PrevMousePos;  ///< None in the first frame of a press.
    Engine::Vec3 DeltaPos{0};                  ///< Its x is the degrees to turn in a frame.
    Engine::Vec3 ClickPos{0};
    bool bRaycastHit = false;
    bool bMoved = false;
    bool bPointerDown = false;
};

}  // namespace Tavrik
