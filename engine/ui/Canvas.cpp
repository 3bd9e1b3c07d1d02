/*
 * Changes the draw state for what lies below and fits a screen canvas to a camera's view.
 * CoverView does the fitting on creation, on a camera change and when Camera::ViewRefreshed is
 * raised; for other canvases it returns at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Project.h"
#include "engine/core/Log.h"

namespace Engine {

ENGINE_COMPONENT(Canvas);

float Canvas::ScreenWidth() {
    return Project::Get().screen.canvasWidth;
}

void Canvas::SetSortingLayer(std::string_view a_name) {
    if (const std::optional<SortingLayer> layer = SortingLayer::Named(a_name)) {
        m_sorting.SetLayer(*layer);
    } else {
        Log::Error("Project.json: there is no sorting layer \"{}\"", a_name);
    }
}

Camera* Canvas::GetCamera() const {
    return m_camera.Get();
}

void Canvas::SetCamera(Camera* a_camera) {
    m_camera = a_camera;
    CoverView();
}

void Canvas::Affect(DrawState& o_state) const {
    o_state.key = m_sorting.Over(o_state.key);
    // Only a canvas with sorting of its own drops the clip; otherwise the clip from above stays.
    if (m_sorting.IsGiven()) o_state.clip = DrawState::kNoClip;
}

void Canvas::Describe(Fields& a_fields) {
    a_fields.Optional("screen", m_screen);
    a_fields.Optional("camera", m_camera);
    m_sorting.Describe(a_fields);
}

void Canvas::OnCreate() {
    if (m_screen) Camera::ViewRefreshed().Subscribe(*this, &Canvas::CoverView);
    CoverView();
}

void Canvas::CoverView() {
    if (!m_screen) return;
    const View view = m_camera ? m_camera->GetView() : Camera::MainView();
    const float width = ScreenWidth();
    // A canvas width of 1000 on a 500 by 1000 screen gives a height of 2000.
    const float height = width * view.screenSize.y / view.screenSize.x;
    SceneObject& object = Object();
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec3{1};
    // Guards the division by the parent's scale below; the object then keeps its old size and
    // place.
    if (parentScale.x == 0) return;

    object.SetSize({width, height});
    // With halfHeight 5 and height 2000 the world scale is 0.005, so under a parent scaled by 2
    // the local one is 0.0025.
    object.SetLocalScale(Vec3{2 * view.halfHeight / height / parentScale.x});
    object.SetPosition({view.center, 0});
}

}  // namespace Engine
