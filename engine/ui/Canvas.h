#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/DrawNode.h"

namespace Engine {

/// Gives the graphics below it their place in the draw order; among themselves they follow the hierarchy.
///
/// Fields: `screen`, `sortingLayer`, `order`, `camera` (the main one when not given).
/// - `{"screen": true, "sortingLayer": "UI"}` places, scales and sizes its object to cover the camera's view: always
///   `ScreenWidth()` units wide, and as high as the picture's shape makes it.
/// - Any other canvas leaves its object as it is: in the world (give it a scale such as 0.008), or inside another
///   canvas, where a layer or an order of its own also lifts it out of the clips above.
class Canvas final : public DrawNode {
public:
    /// A screen canvas's width in its units: the project's `screen.canvasWidth`.
    static float ScreenWidth();

    /// An unknown name is an error.
    void SetSortingLayer(std::string_view a_name);
    /// The camera it was given; null while it has none of its own.
    Camera* GetCamera() const;
    void SetCamera(Camera* a_camera);

    void Affect(DrawState& o_state) const override;
    void Describe(Fields& a_fields) override;

private:
    void OnCreate() override;
    void CoverView();

    bool m_screen = false;
    Sorting m_sorting;
    Ref<Camera> m_camera;
};

}  // namespace Engine
