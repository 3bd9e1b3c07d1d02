#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"

namespace Engine {

struct TweenState;

enum class ELoop { Restart, Yoyo };

/// The handle of an animation over time. A tween plays by itself, on game time and with OutQuad unless told otherwise,
/// takes its start value when its delay is over, and ends with its target (but not when that is only deactivated),
/// and with its owner when it has one. A component may stand wherever an object is asked for.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int kForever = -1;

    static Tween Move(SceneObject& a_target, Vec3 a_worldPosition, float a_seconds);
    static Tween MoveLocal(SceneObject& a_target, Vec3 a_position, float a_seconds);
    static Tween MoveLocalX(SceneObject& a_target, float a_x, float a_seconds);
    static Tween MoveAnchored(SceneObject& a_target, Vec2 a_position, float a_seconds);
    /// At an even speed along a Catmull-Rom curve through the world points.
    static Tween Path(SceneObject& a_target, const std::vector<Vec3>& a_points, float a_seconds);
    static Tween Scale(SceneObject& a_target, Vec3 a_scale, float a_seconds);
    static Tween RotateLocal(SceneObject& a_target, Vec3 a_degrees, float a_seconds);
    /// Swings around the start scale and ends on it. Elasticity says how far the swings go below it.
    static Tween PunchScale(SceneObject& a_target, Vec3 a_strength, float a_seconds, int a_vibrations,
                            float a_elasticity);
    /// Jolts about z, `a_vibrato` times a second, fading out. Randomness runs from 0 (even swings) to 180.
    static Tween ShakeRotation(SceneObject& a_target, float a_seconds, float a_degrees, int a_vibrato,
                               float a_randomness);

    /// Calls `a_apply` with values from `a_from` to `a_to`.
    template <class T, class Apply>
    static Tween Value(SceneObject& a_target, T a_from, T a_to, float a_seconds, Apply a_apply) {
        return Make(a_target, a_seconds, [=] { return Between(a_from, a_to, a_apply); });
    }

    /// `Tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.5f)`.
    template <class Target, class Get, class Set, class T>
    static Tween Property(Target& a_target, Get a_get, Set a_set, T a_to, float a_seconds) {
        return Make(a_target, a_seconds, [=, target = &a_target] {
            return Between<T>(std::invoke(a_get, target), a_to, std::bind_front(a_set, target));
        });
    }

    /// For whatever has `Alpha` and `SetAlpha`.
    template <class Target>
    static Tween Fade(Target& a_target, float a_alpha, float a_seconds) {
        return Property(a_target, &Target::Alpha, &Target::SetAlpha, a_alpha, a_seconds);
    }

    /// It has an owner but no target, so only its handle kills it.
    static Tween DelayedCall(const Tracked& a_owner, float a_seconds, Callback a_call);

    /// Plays what is appended, one after the other, on its own clock. Each loop restarts from the first loop's values.
    static Tween Sequence(SceneObject& a_target);
    Tween Append(Tween a_step);
    Tween AppendInterval(float a_seconds);
    Tween AppendCallback(Callback a_call);

    Tween Delay(float a_seconds);
    Tween Ease(Curve a_curve);
    Tween Loops(int a_count, ELoop a_kind = ELoop::Restart);
    Tween Unscaled(bool a_unscaled = true);
    /// Ends it when the owner is destroyed too, so that its callbacks may capture the owner.
    Tween Owner(const Tracked& a_owner);
    /// Callbacks may capture what lives at least as long as the target or the owner; anything else as a `Ref`.
    Tween OnStart(Callback a_call);
    Tween OnUpdate(Callback a_call);
    Tween OnComplete(Callback a_call);

    bool IsActive() const;
    /// Stops it where it stands, without completing. Harmless on an empty or finished handle.
    void Kill();
    /// Kills every tween of the object and of its components.
    static void Kill(const SceneObject& a_target);

    /// For the frame loop.
    static void StepAll();

private:
    using Apply = std::function<void(float)>;

    static Tween Start(const Tracked& a_owner, float a_seconds);

    template <class T>
    Tween With(T TweenState::* a_setting, T a_value);

    /// `a_begin` runs when the delay is over, and gives what applies the eased progress.
    static Tween Make(SceneObject& a_target, float a_seconds, std::function<Apply()> a_begin);

    template <class T, class Set>
    static Apply Between(T a_from, T a_to, Set a_set) {
        return [=](float a_progress) { a_set(a_from * (1 - a_progress) + a_to * a_progress); };
    }

    std::weak_ptr<TweenState> m_state;
};

}  // namespace Engine
