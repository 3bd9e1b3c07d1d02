#pragma once

#include <optional>
#include <string>

#include "engine/render/AnimationController.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class AlphaHolder;
class Drawable;
class SpriteHolder;

/// An object that a track moves, with what it was like at rest.
class AnimatedObject {
public:
    /// None, and an error, when the track's object is missing or lacks what the track changes.
    static std::optional<AnimatedObject> Find(SceneObject& a_root, const AnimationTrack& a_track);

    void Show(float a_time) const;
    void PutAtRest() const;
    /// How long from `a_time` on the track shows what it shows at `a_time`: until the time returned, but not at it.
    float ShowsTheSameUntil(float a_time) const;
    /// What of the pose at `a_time` the object does not show, as "\"Eyes\" shows scale (1, 1, 1) where the keys give
    /// (2, 2, 1)";
    /// empty while it shows all of it.
    std::string Strayed(float a_time) const;

private:
    /// The values of all that a track can change.
    struct Pose {
        Vec3 position{0};
        Vec3 scale{1};
        Quat rotation = kNoRotation;
        Color color;
        float alpha = 1;
        const Sprite* sprite = nullptr;
        bool active = true;
    };

    AnimatedObject(SceneObject& a_object, const AnimationTrack& a_track);

    Pose At(float a_time) const;
    /// Sets only what the track has keys for.
    void Take(const Pose& a_pose) const;

    const AnimationTrack* m_track;
    Ref<SceneObject> m_object;
    Drawable* m_drawable;  ///< These three live as long as the object.
    AlphaHolder* m_group;
    SpriteHolder* m_spriteHolder;
    Pose m_rest;
};

}  // namespace Engine
