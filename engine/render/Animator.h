#pragma once

#include <string_view>
#include <vector>

#include "engine/render/AnimatedObject.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays keyframe animations on its object and its children. While disabled it does nothing and ignores triggers.
///
/// Fields: `controller` (the name of a file `Animations/<name>.json`), `unscaled` (goes on at time scale 0), `speed`.
///
///     {
///       "default": "Idle",
///       "states": {
///         "Idle": { "loop": true, "length": 3, "tracks": [
///           { "path": "Body/Eyes", "scale": [[2.8, 1], [2.9, [1, 0.1], "InQuad"], [3, 1]] } ] },
///         "Explode": { "tracks": [
///           { "path": "Body", "ease": "OutSine", "rotation": [[0, 0], [0.3, 25]], "alpha": [[0.2, 1], [0.3, 0]] } ] }
///       }
///     }
///
/// The `default` state, if there is one, starts whenever the animator is enabled. A trigger starts the state of its
/// name. A state lasts until its last key, or for `length` seconds; then it starts again (`"loop": true`), keeps its
/// last pose (`"hold": true`), goes on to the state `next`, or else returns to the default. It may set `unscaled` too.
///
/// A track moves the object at `path` (left out: the animator's own). A key is `[seconds, value]` or
/// `[seconds, value, ease]`, where the ease leads up to that key; the track's `ease` (InOutSine) serves for the rest.
/// - `position`: `[x, y]`, added to the position at rest
/// - `scale`: a number or `[x, y]`, multiplies the scale at rest
/// - `rotation`: degrees anticlockwise, added to the rotation at rest
/// - `color`: of the object's drawable; `alpha`: of its canvas group, or else of its drawable
/// - `sprite`: an address; `active`: true or false. These two jump at their keys.
///
/// "At rest" is how the state finds a property. It is put back when the state is left or the animator is disabled or
/// deactivated, so a pooled object comes back clean. Tween and animate different objects, or different properties: a
/// pose that holds between keys is shown once, so a change to it would stay until the next key. The debug builds stop
/// at such a change.
class Animator final : public Component {
public:
    /// Starts the state of that name from its beginning. An unknown name is an error.
    void SetTrigger(std::string_view a_name);
    /// The state being played; empty when there is none.
    std::string_view StateName() const;

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Enter(const AnimationState* a_state);
    void LeaveIfOver();
    /// In the debug builds: whether the targets still show the pose that is held, which is not shown again.
    void CheckHeldPose() const;

    const AnimationController* m_controller = nullptr;
    bool m_unscaled = false;
    float m_speed = 1;

    const AnimationState* m_state = nullptr;
    float m_time = 0;
    bool m_begun = false;  ///< The state has found its targets and shown its first pose.
    /// The pose last shown holds from the time that it was shown at up to this time of the state.
    float m_shownAt = 0;
    float m_sameUntil = 0;
    std::vector<AnimatedObject> m_targets;
};

}  // namespace Engine
