#include "engine/Application.h"

#include "engine/assets/Project.h"
#include "engine/async/Routine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/internal/World.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {
namespace {

struct Running {
    Platform* platform = nullptr;
    ApplicationSettings settings;
};

/// Whatever came into being during the frame is started and laid out before it is seen.
void Settle(World& a_world) {
    a_world.RunSceneLoad();
    a_world.RunStarts();
    Layout::Rebuild();
}

}  // namespace

Platform& CurrentPlatform() {
    return *PerRun<Running>().platform;
}

const ApplicationSettings& Application::Settings() {
    return PerRun<Running>().settings;
}

Application::Application(Platform& a_platform, ApplicationSettings a_settings) : m_platform(a_platform) {
    // The log and the platform come first, so that they are the last to go.
    Log::SetSink(a_settings.logSink);
    PerRun<Running>() = {&a_platform, std::move(a_settings)};

    const ApplicationSettings& settings = Settings();
    // The window shows at once, in a plain colour, while the saves open and the first scene loads behind it.
    if (settings.firstScene) m_platform.UseScreen(Project::Get().screen);
    if (settings.seed) Random::Seed(*settings.seed);
    Store::Open(m_platform.SaveFolder());
    if (settings.beforeFirstScene) settings.beforeFirstScene();
    if (settings.firstScene) World::Get().LoadLater(*settings.firstScene);
    Settle(World::Get());
}

Application::~Application() {
    World::Get().TellQuit();
    Store::Commit();
    World::Get().DestroyEverything();
}

void Application::Run() {
    m_platform.UseScreen(Project::Get().screen);
    while (!m_quitting) {
        Step(m_focused ? m_platform.WaitForFrame() : 0);
        if (m_focused) Draw();
    }
}

void Application::Step(double a_seconds) {
    const PlatformEvents events = m_platform.Poll(!m_focused);
    m_quitting |= events.quit;
    SetFocus(events.focused);
    if (!m_focused) {
        if (events.repaint) Draw();
        return;
    }

    World& world = World::Get();
    Time::BeginFrame(a_seconds);
    Camera::ViewRefreshed().Raise();
    Input::BeginFrame(events.input);
    PointerRouter::Dispatch();
    world.RunStarts();
    world.RunUpdates();
    Routine::ResumeAll();
    Tween::StepAll();
    Physics::Step();
    world.RunLateUpdates();
    world.RunDestruction();
    Settle(world);
    // Such as a sprite that was asked for in this frame: it is shown in it, not a frame later.
    if (Routine::ResumeBeforeDrawing()) Settle(world);
    Store::Commit();
}

void Application::Draw() {
    Renderer::DrawFrame();
}

void Application::SetFocus(bool a_focused) {
    if (std::exchange(m_focused, a_focused) == a_focused) return;
    if (!a_focused) Input::CancelTouch();
    World::Get().TellFocus(a_focused);
    Store::Commit();
}

}  // namespace Engine
