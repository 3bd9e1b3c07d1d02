/*
 * Follows the first touch through one drag: touching a ball picks it up, moving stores the
 * finger's point, and lifting drops the ball. The ball is placed in the late update from the
 * stored point, and LetGo is the common end of every drag. A halt or a lock stops new drags, and a
 * ball held at that time goes back when the finger lifts. The same touches feed the idle clock
 * behind the hint.
 */
#include "game/Scripts/Gameplay/DragControl.h"

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerRouter.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr double kIdleSecondsBeforeHint = 10;
constexpr double kGraceAtLevelStart = 5;
constexpr Vec3 kHangBelowFinger{0, 0.5f, 0};

}  // namespace

ENGINE_COMPONENT(DragControl);

void DragControl::TempDisableInput(int a_seconds) {
    m_tween.Kill();
    m_lockingRoutine = {};
    // The callback is empty because the running tween is itself the lock that IsOn looks at.
    if (a_seconds >= 0) m_tween = Tween::DelayedCall(*this, static_cast<float>(a_seconds), [] {}).Unscaled();
}

void DragControl::LockWhile(Routine a_routine) {
    m_tween.Kill();
    m_lockingRoutine = a_routine;
}

void DragControl::OnStart() {
    // The time lies in the future, so the first hint needs more than 15 seconds without a touch,
    // and later ones more than 10.
    m_lastDragTime = Time::Now() + kGraceAtLevelStart;
}

void DragControl::OnUpdate() {
    const std::optional<Touch> touch = Input::FirstTouch();
    // This stands before the lock check, so that touches during a lock count as activity too.
    if (touch && touch->phase == ETouchPhase::Began) NoLongerIdle();
    if (!IsOn()) {
        if (m_pickup && (!touch || touch->IsOver())) LetGo()->ReturnFoodToWhereItWas();
        return;
    }
    if (!m_isHintActive && Time::Now() - m_lastDragTime > kIdleSecondsBeforeHint) {
        m_isHintActive = true;
        MergeGameMode::Instance()->ShowHint(true);
    }
    if (!touch) return;
    if (touch->phase == ETouchPhase::Began) {
        OnTouchDown(touch->position);
    } else if (touch->IsOver()) {
        OnTouchUp();
    } else if (touch->phase == ETouchPhase::Moved && m_pickup) {
        m_finger = touch->position;
    }
}

// The ball still hangs under its shelf, which may have moved or fallen since the finger last did.
void DragControl::OnLateUpdate() {
    Carry();
}

void DragControl::OnTouchDown(Vec2 a_screenPoint) {
    if (PointerRouter::TouchBeganOnUI()) return;
    const Collider* hit =
        Physics::OverlapPoint(Vec2{m_camera->ScreenToWorld(a_screenPoint)}, Physics::LayerMask("Food"));
    m_pickup = hit ? hit->Object().Get<Pickup>() : nullptr;
    if (!m_pickup) return;

    m_pickup->OnPickedUp();
    // A held ball can leave the board by other means, such as a boost. The drag must end then, or
    // it would go on moving that ball.
    m_pickup->e_onLeftBoard.Subscribe(*this, [this] { LetGo(); });
    m_shadow->SetSprite(m_pickup->GetSprite());
    m_shadow->Object().SetParent(&m_pickup->Object(), EKeep::LocalPose);
    m_shadow->Object().SetActive(true);
}

void DragControl::NoLongerIdle() {
    m_lastDragTime = Time::Now();
    if (std::exchange(m_isHintActive, false)) MergeGameMode::Instance()->ShowHint(false);
}

void DragControl::OnTouchUp() {
    m_lastDragTime = Time::Now();
    if (!m_pickup) return;
    // The last position has to be applied before LetGo, which forgets the finger.
    Carry();
    LetGo()->TryToFitSomewhere();
    e_onSomethingPut.Raise();
}

void DragControl::Carry() {
    // Until the finger has moved there is no point, so a mere tap does not shift the ball.
    if (m_finger) m_pickup->Object().SetPosition(m_camera->ScreenToWorld(*m_finger) - kHangBelowFinger);
}

Pickup* DragControl::LetGo() {
    m_pickup->e_onLeftBoard.Unsubscribe(*this);
    m_finger.reset();
    m_shadow->Object().SetActive(false);
    // The shadow returns to this object, so that it does not share the fate of the ball it hung
    // on.
    m_shadow->Object().SetParent(&Object(), EKeep::LocalPose);
    return std::exchange(m_pickup, nullptr).Get();
}

void DragControl::Describe(Fields& a_fields) {
    a_fields.Required("m_camera", m_camera);
    a_fields.Required("m_shadow", m_shadow);
}

}  // namespace Quelbor
