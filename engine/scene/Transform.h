#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

enum class ESpace { World, Self };

/// Where a scene object stands: its pose under its parent and, for UI, a rectangle anchored in the parent's.
/// Everything that it answers is current; nothing waits for a layout pass.
class Transform : public Tracked {
public:
    /// None at the top of the scene.
    SceneObject* Parent() const { return m_parent; }

    /// Relative to the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 a_position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat a_rotation) { Change(m_rotation, a_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 a_scale) { Change(m_scale, a_scale); }

    /// In the world.
    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    void SetPosition(Vec3 a_position);
    Quat Rotation() const;
    void SetRotation(Quat a_rotation);
    Vec3 WorldScale() const;
    void Rotate(Vec3 a_degrees, ESpace a_space);

    const Mat4& WorldMatrix() const {
        if (m_stale) Refresh();
        return m_world;
    }
    Vec3 ToWorld(Vec3 a_localPoint) const { return Vec3{WorldMatrix() * Vec4{a_localPoint, 1}}; }
    /// The origin when the object is scaled to nothing.
    Vec3 ToLocal(Vec3 a_worldPoint) const;

    /// Setting any part of the rectangle gives the object one.
    bool HasRect() const { return m_hasRect; }
    /// Shares of the parent's rectangle. Where the two corners differ, the rectangle stretches with the parent.
    Rect Anchors() const { return m_anchors; }
    void SetAnchors(Rect a_anchors) { ChangeRect(m_anchors, a_anchors); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 a_pivot) { ChangeRect(m_pivot, a_pivot); }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2{m_position}; }
    void SetAnchoredPosition(Vec2 a_position) { ChangeRect(m_position, Vec3{a_position, m_position.z}); }
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 a_size) { ChangeRect(m_sizeDelta, a_size); }
    Vec2 Size() const {
        if (m_stale) Refresh();
        return m_size;
    }
    void SetSize(Vec2 a_size);
    Rect LocalRect() const { return {-m_pivot * Size(), (1.0f - m_pivot) * Size()}; }
    /// The upright box around the rectangle.
    Rect WorldRect() const;

protected:
    void Invalidate();
    void CopyPose(const Transform& a_other);

    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;

private:
    template <class T>
    void Change(T& o_field, const T& a_value) {
        if (o_field == a_value) return;
        o_field = a_value;
        Invalidate();
    }

    template <class T>
    void ChangeRect(T& o_field, const T& a_value) {
        Change(m_hasRect, true);
        Change(o_field, a_value);
    }

    Rect ParentRect() const;
    Vec3 AnchorPoint() const;
    void Refresh() const;

    Vec3 m_position{0};  ///< From the anchor point.
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};
    Rect m_anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0};
    bool m_hasRect = false;

    mutable bool m_stale = true;  ///< Then so is everything below.
    mutable Vec2 m_size{0};
    mutable Mat4 m_world{1};
};

}  // namespace Engine
