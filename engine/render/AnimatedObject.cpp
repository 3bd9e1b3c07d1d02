/*
 * Applies the keys of an animation track to one scene object. Find looks the object up, checks
 * that it has what the track changes, and records its present state as the rest pose. At then
 * works out a pose for any time from the rest pose and the keys, Take writes a pose to the object,
 * and Strayed compares the two. Nothing accumulates from call to call, so times can be shown in
 * any order.
 */
#include "engine/render/AnimatedObject.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/AlphaHolder.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteHolder.h"

namespace Engine {
namespace {

// The shortest text that reads back as the same float, so unequal numbers also look unequal in a
// message.
std::string Shown(float a_value) {
    return fmt::format("{}", a_value);
}

std::string Shown(bool a_value) {
    return a_value ? "true" : "false";
}

std::string Shown(Vec2 a_value) {
    return fmt::format("({}, {})", a_value.x, a_value.y);
}

std::string Shown(Vec3 a_value) {
    return fmt::format("({}, {}, {})", a_value.x, a_value.y, a_value.z);
}

std::string Shown(Quat a_value) {
    return fmt::format("({}, {}, {}, {})", a_value.w, a_value.x, a_value.y, a_value.z);
}

std::string Shown(Color a_value) {
    return fmt::format("({}, {}, {}, {})", a_value.r, a_value.g, a_value.b, a_value.a);
}

/// The last key that has been reached, or the first while none has.
template <class T>
const Keyframe<T>& KeyAt(const Keyframes<T>& a_keys, float a_time) {
    // Needs at least one key, and keys in order of time. Among keys at the same time the last
    // wins: with times 0, 1, 1 and 2, time 1 gives the third key.
    std::size_t index = 0;
    while (index + 1 < a_keys.size() && a_keys[index + 1].time <= a_time) ++index;
    return a_keys[index];
}

template <class T>
T EasedAt(const Keyframes<T>& a_keys, float a_time, const Curve& a_ease) {
    const Keyframe<T>& from = KeyAt(a_keys, a_time);
    // Before the first key and from the last one on, the value stands still. Past this line there
    // is a next key, and it is later than a_time, so the division below cannot be by zero.
    if (a_time <= from.time || &from == &a_keys.back()) return from.value;
    const Keyframe<T>& to = *std::next(&from);
    if (from.value == to.value) return from.value;
    // The ease belongs to the key being approached, with the track's as the default. Between 10 at
    // time 1 and 20 at time 3, time 1.5 gives the curve 0.25; a linear curve then yields 12.5.
    const float share = (to.ease ? *to.ease : a_ease)((a_time - from.time) / (to.time - from.time));
    if constexpr (std::is_same_v<T, Color>) {
        return Mix(from.value, to.value, share);
    } else {
        return glm::mix(from.value, to.value, share);
    }
}

/// Keys of equal value hold it between them, and a jump holds it up to the next key; an eased value moves all the way.
template <class T>
float SameUntil(const Keyframes<T>& a_keys, float a_time, bool a_jumps) {
    // Infinity means that it never changes again.
    if (a_keys.empty() || a_time >= a_keys.back().time) return std::numeric_limits<float>::infinity();
    if (a_time < a_keys.front().time) return a_keys.front().time;
    const Keyframe<T>& from = KeyAt(a_keys, a_time);
    const Keyframe<T>& to = *std::next(&from);
    // Returning a_time itself means that the value is moving now. With 5 at time 1, 5 at time 2
    // and 8 at time 3, time 1.5 gives 2, and time 2.5 gives 2.5, or 3 for a value that jumps.
    return a_jumps || from.value == to.value ? to.time : a_time;
}

}  // namespace

std::optional<AnimatedObject> AnimatedObject::Find(SceneObject& a_root, const AnimationTrack& a_track) {
    // An empty path means the root itself.
    SceneObject* object = a_track.path.empty() ? &a_root : a_root.Find(a_track.path);
    if (!object) {
        a_track.source->Fail("\"" + a_root.Name() + "\" has no child \"" + a_track.path + "\"");
        return std::nullopt;
    }
    // The rest pose is taken here, so the object must not be in the middle of an animation when
    // Find is called.
    AnimatedObject found{*object, a_track};
    // A group can take the alpha in place of a drawable, but a colour always needs the drawable.
    const bool needsDrawable = !a_track.color.empty() || (!a_track.alpha.empty() && !found.m_group);
    if ((needsDrawable && !found.m_drawable) || (!a_track.sprite.empty() && !found.m_spriteHolder)) {
        a_track.source->Fail("\"" + object->Name() + "\" shows nothing that this track could change");
        return std::nullopt;
    }
    return found;
}

// Only a pointer to the track is kept, so the track has to outlive this object.
AnimatedObject::AnimatedObject(SceneObject& a_object, const AnimationTrack& a_track)
    : m_track(&a_track),
      m_object(a_object),
      m_drawable(a_object.Get<Drawable>()),
      m_group(a_object.Get<AlphaHolder>()),
      m_spriteHolder(a_object.Get<SpriteHolder>()) {
    // A rectangle rests at an offset from its anchors, which move when the window changes.
    m_rest.position = a_object.HasRect() ? Vec3{a_object.AnchoredPosition(), 0} : a_object.LocalPosition();
    m_rest.scale = a_object.LocalScale();
    m_rest.rotation = a_object.LocalRotation();
    if (m_drawable) m_rest.color = m_drawable->GetColor();
    // The group goes before the drawable, the same choice that Take and Strayed make.
    m_rest.alpha = m_group ? m_group->Alpha() : m_rest.color.a;
    if (m_spriteHolder) m_rest.sprite = m_spriteHolder->GetSprite();
    m_rest.active = a_object.IsActiveSelf();
}

void AnimatedObject::Show(float a_time) const {
    Take(At(a_time));
}

AnimatedObject::Pose AnimatedObject::At(float a_time) const {
    const AnimationTrack& track = *m_track;
    const auto eased = [&](const auto& a_keys) { return EasedAt(a_keys, a_time, track.ease); };
    // Starting from rest keeps whatever the track has no keys for. Position, scale and rotation
    // are relative to rest: a rest scale of (2, 2, 1) with a key of (1.5, 1) gives (3, 2, 1). The
    // other values replace those at rest.
    Pose pose = m_rest;
    if (!track.position.empty()) pose.position += Vec3{eased(track.position), 0};
    if (!track.scale.empty()) pose.scale *= Vec3{eased(track.scale), 1};
    // Keys are in degrees about the z axis. Multiplying on the right turns the object within its
    // rest orientation.
    if (!track.rotation.empty()) pose.rotation *= glm::angleAxis(glm::radians(eased(track.rotation)), Vec3{0, 0, 1});
    if (!track.color.empty()) pose.color = eased(track.color);
    if (!track.alpha.empty()) pose.alpha = eased(track.alpha);
    if (!track.sprite.empty()) pose.sprite = KeyAt(track.sprite, a_time).value;
    if (!track.active.empty()) pose.active = KeyAt(track.active, a_time).value;
    return pose;
}

float AnimatedObject::ShowsTheSameUntil(float a_time) const {
    const AnimationTrack& track = *m_track;
    // The first property to change decides. Sprites and the active state jump from key to key, so
    // they hold between keys even when the values differ.
    return std::min({SameUntil(track.position, a_time, false), SameUntil(track.scale, a_time, false),
                     SameUntil(track.rotation, a_time, false), SameUntil(track.color, a_time, false),
                     SameUntil(track.alpha, a_time, false), SameUntil(track.sprite, a_time, true),
                     SameUntil(track.active, a_time, true)});
}

std::string AnimatedObject::Strayed(float a_time) const {
    const SceneObject* object = m_object.Get();
    if (!object) return {};
    const AnimationTrack& track = *m_track;
    const Pose pose = At(a_time);
    const auto differs = [](std::string_view a_what, const auto& a_shown, const auto& a_keyed) {
        // Compared exactly, with no tolerance: the same time gives the same pose as when it was
        // shown.
        return a_shown == a_keyed ? std::string{}
                                  : fmt::format("{} {} where the keys give {}", a_what, Shown(a_shown), Shown(a_keyed));
    };
    std::string strayed;
    if (!track.position.empty()) {
        strayed = object->HasRect() ? differs("position", object->AnchoredPosition(), Vec2{pose.position})
                                    : differs("position", object->LocalPosition(), pose.position);
    }
    // Only the first difference is reported; each later check is skipped once there is one.
    if (strayed.empty() && !track.scale.empty()) strayed = differs("scale", object->LocalScale(), pose.scale);
    if (strayed.empty() && !track.rotation.empty()) {
        strayed = differs("rotation", object->LocalRotation(), pose.rotation);
    }
    if (strayed.empty() && !track.color.empty()) {
        // An alpha track of the drawable itself overrides the colour's.
        const Color keyed = track.alpha.empty() || m_group ? pose.color : pose.color.WithAlpha(pose.alpha);
        strayed = differs("color", m_drawable->GetColor(), keyed);
    }
    if (strayed.empty() && !track.alpha.empty()) {
        strayed = differs("alpha", m_group ? m_group->Alpha() : m_drawable->Alpha(), pose.alpha);
    }
    // Sprites are compared by address, and the message has no values to show for them.
    if (strayed.empty() && !track.sprite.empty() && m_spriteHolder->GetSprite() != pose.sprite) {
        strayed = "another sprite than its keys give";
    }
    if (strayed.empty() && !track.active.empty()) strayed = differs("active", object->IsActiveSelf(), pose.active);
    return strayed.empty() ? strayed : fmt::format("\"{}\" shows {}", object->Name(), strayed);
}

void AnimatedObject::PutAtRest() const {
    // Goes through Take, so properties without keys keep whatever others have set since.
    Take(m_rest);
}

void AnimatedObject::Take(const Pose& a_pose) const {
    SceneObject* object = m_object.Get();
    // This check also guards the raw pointers used below, which live only as long as the object.
    if (!object) return;
    const AnimationTrack& track = *m_track;
    if (!track.position.empty()) {
        object->HasRect() ? object->SetAnchoredPosition(Vec2{a_pose.position})
                          : object->SetLocalPosition(a_pose.position);
    }
    if (!track.scale.empty()) object->SetLocalScale(a_pose.scale);
    if (!track.rotation.empty()) object->SetLocalRotation(a_pose.rotation);
    if (!track.color.empty()) m_drawable->SetColor(a_pose.color);
    // Comes after the colour, which carries an alpha of its own: on a drawable, the alpha track
    // must have the last word.
    if (!track.alpha.empty()) m_group ? m_group->SetAlpha(a_pose.alpha) : m_drawable->SetAlpha(a_pose.alpha);
    if (!track.sprite.empty()) m_spriteHolder->SetSprite(a_pose.sprite);
    // Skipped when nothing would change, so showing frame after frame does not switch the object
    // on again each time.
    if (!track.active.empty() && object->IsActiveSelf() != a_pose.active) object->SetActive(a_pose.active);
}

}  // namespace Engine
