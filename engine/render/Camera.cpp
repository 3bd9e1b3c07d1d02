/*
 * Finds the scene's main camera and converts between world, screen and viewport points. The main
 * camera is remembered per run and looked for again once it is gone, disabled or inactive. Each
 * conversion builds a fresh View from the object's position, the half height and the window's
 * size, so there is no cached view to keep in step.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct Cameras {
    Ref<Camera> main;
    Event<> viewRefreshed;
};

bool IsUsable(const Camera* a_camera) {
    return a_camera && a_camera->IsEnabled() && a_camera->Object().IsActive();
}

Vec2 ScreenSize() {
    // At least one pixel each way, since Aspect and WorldToViewport divide by it.
    return glm::max(Screen::Size(), Vec2{1});
}

}  // namespace

ENGINE_COMPONENT(Camera);

Camera* Camera::Main() {
    Ref<Camera>& main = PerRun<Cameras>().main;
    // A camera that is still usable stays the main one, even when another appears.
    if (!IsUsable(main.Get())) {
        // Searched for and not registered, because others ask before the camera's own callbacks have run.
        const std::vector<Camera*> cameras = Scenes::FindAll<Camera>();
        const auto usable = std::ranges::find_if(cameras, IsUsable);
        main = usable != cameras.end() ? *usable : nullptr;
    }
    return main.Get();
}

View Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->GetView() : View{.screenSize = ScreenSize()};
}

Event<>& Camera::ViewRefreshed() {
    return PerRun<Cameras>().viewRefreshed;
}

float Camera::OrthographicSize() const {
    // A width of 10 gives a half height of 2.5 at an aspect of 2, and of 10 at an aspect of 0.5. A
    // wide window is where m_leastSize takes over.
    return m_width > 0 ? std::max(m_width / Aspect() / 2, m_leastSize) : m_size;
}

void Camera::SetOrthographicSize(float a_halfHeight) {
    m_size = a_halfHeight;
    // A width above 0 would otherwise still decide the size.
    m_width = 0;
    ViewRefreshed().Raise();
}

void Camera::SetWidth(float a_width, float a_leastHalfHeight) {
    m_width = a_width;
    m_leastSize = a_leastHalfHeight;
    ViewRefreshed().Raise();
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

View Camera::GetView() const {
    return {Vec2{Object().Position()}, OrthographicSize(), ScreenSize()};
}

Vec3 Camera::WorldToScreen(Vec3 a_world) const {
    return {GetView().ToScreen(Vec2{a_world}), a_world.z - Object().Position().z};
}

Vec3 Camera::ScreenToWorld(Vec3 a_screen) const {
    // Undoes WorldToScreen: the distance in front of the camera becomes a world z again.
    return {GetView().ToWorld(Vec2{a_screen}), a_screen.z + Object().Position().z};
}

Vec3 Camera::ScreenToWorld(Vec2 a_screen) const {
    return {GetView().ToWorld(a_screen), 0};
}

Vec3 Camera::WorldToViewport(Vec3 a_world) const {
    // Dividing z by 1 keeps it as the distance.
    return WorldToScreen(a_world) / Vec3{ScreenSize(), 1};
}

Ray Camera::ScreenPointToRay(Vec2 a_screen) const {
    // A screen z of 0 puts the origin at the camera's own depth.
    return {.origin = ScreenToWorld(Vec3{a_screen, 0})};
}

void Camera::Describe(Fields& a_fields) {
    a_fields.Optional("background", m_background);
    a_fields.Optional("size", m_size);
    a_fields.Optional("width", m_width);
}

void Camera::OnEnable() {
    ViewRefreshed().Raise();
}

}  // namespace Engine
