#pragma once

#include "engine/core/Event.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An orthographic camera that looks along +z from its object's position. Screen points are pixels from the bottom
/// left.
///
/// Fields: `background` (colour), `size` (half the view's height in world units, 5), or instead `width` (world units
/// across at any shape of the window, until a size is set).
class Camera final : public Component {
public:
    /// The first active camera of the scene; null when there is none.
    static Camera* Main();
    /// What the main camera shows, or the surroundings of the origin when there is none.
    static View MainView();

    /// Raised at the start of each frame, before drawing, and at once when a camera appears or changes its size.
    static Event<>& ViewRefreshed();

    float OrthographicSize() const;
    /// Screen canvases follow at once.
    void SetOrthographicSize(float a_halfHeight);
    /// Shows so many world units across at any shape of the window, and never less than `a_leastHalfHeight` above and
    /// below its centre. Screen canvases follow at once.
    void SetWidth(float a_width, float a_leastHalfHeight = 0);
    /// Width over height.
    float Aspect() const;
    Color Background() const { return m_background; }
    View GetView() const;

    /// The z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 a_world) const;
    Vec3 ScreenToWorld(Vec3 a_screen) const;
    /// The point under this pixel, at z = 0.
    Vec3 ScreenToWorld(Vec2 a_screen) const;
    /// From 0 to 1 across the view.
    Vec3 WorldToViewport(Vec3 a_world) const;
    Ray ScreenPointToRay(Vec2 a_screen) const;

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;

    Color m_background{0, 0, 0, 1};
    float m_size = View{}.halfHeight;
    float m_width = 0;
    float m_leastSize = 0;  ///< With a width.
};

}  // namespace Engine
