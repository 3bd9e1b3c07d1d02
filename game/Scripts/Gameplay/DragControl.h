#pragma once

#include <optional>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Quelbor {

class Pickup;

/// Turns the finger into picking up, carrying and dropping a ball, and asks for the hint when the player is idle.
class DragControl final : public Engine::Component {
public:
    /// Dragging is on while play is not halted and no lock runs.
    bool IsOn() const { return !m_halted && !m_tween.IsActive() && !m_lockingRoutine.IsRunning(); }
    void SetHalted(bool a_halted) { m_halted = a_halted; }
    /// Locks dragging for that much unscaled time, in place of any earlier lock. A negative time only lifts the lock.
    void TempDisableInput(int a_seconds);
    /// Locks dragging until the routine has ended, in place of any earlier lock.
    void LockWhile(Engine::Routine a_routine);

    Pickup* HeldPickup() const { return m_pickup.Get(); }

    void Describe(Engine::Fields& a_fields) override;

    /// After every drop, wherever the ball went.
    Engine::Event<> e_onSomethingPut;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Any touch, on the board or on a button, shows that the player is not idle.
    void NoLongerIdle();
    void OnTouchDown(Engine::Vec2 a_screenPoint);
    void OnTouchUp();
    void Carry();
    /// Ends the drag, and gives the ball that was held.
    Pickup* LetGo();

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<Engine::SpriteRenderer> m_shadow;
    Engine::Ref<Pickup> m_pickup;
    std::optional<Engine::Vec2> m_finger;  ///< On the screen, once it has moved with a ball.
    double m_lastDragTime = 0;
    bool m_isHintActive = false;
    bool m_halted = false;
    Engine::Tween m_tween;  ///< Runs for as long as dragging is locked.
    Engine::Routine m_lockingRoutine;
};

}  // namespace Quelbor
