/*
 * Takes requests to start, update, destroy or load and carries them out in separate passes.
 * Objects enter the hierarchy through Place, and their callbacks follow once they are linked in.
 * New components wait for RunStarts, which puts them on the update lists that Run walks.
 * Destruction leads from the doomed list through Destroy, which calls back and detaches, to a list
 * that holds the memory until RunDestruction clears it. The queues hold Refs that are tested again
 * before use, because a callback may destroy what is still waiting.
 */
#include "engine/scene/internal/World.h"

#include "engine/assets/Project.h"
#include "engine/assets/internal/Blueprint.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/ObjectBuilder.h"

namespace Engine {

World& World::Get() {
    return PerRun<World>();
}

// The number rises when the list is handed out, not when it changes, so a later change needs a new
// call.
std::vector<std::unique_ptr<SceneObject>>& World::Rearrange(SceneObject* a_parent) {
    ++m_arrangement;
    return a_parent ? a_parent->m_children : m_roots;
}

SceneObject& World::Place(std::unique_ptr<SceneObject> a_object, SceneObject* a_parent) {
    a_object->m_parent = a_parent;
    a_object->Invalidate();
    return *Get().Rearrange(a_parent).emplace_back(std::move(a_object));
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> a_object, SceneObject* a_parent,
                           std::optional<Vec3> a_worldPosition) {
    SceneObject& object = Place(std::move(a_object), a_parent);
    // The position comes before the activation, so that creation and enable callbacks already find
    // the object in its place.
    if (a_worldPosition) object.SetPosition(*a_worldPosition);
    object.RefreshActivation();
    return object;
}

void World::TellActivation(const std::vector<Ref<Component>>& a_changed) {
    // Two full passes: of two components A and B, both are created before either is told that it
    // runs. The Ref is tested in both passes, as a callback in the first may have destroyed the
    // component.
    for (const auto step : {&Component::CreateIfDue, &Component::RefreshRunning}) {
        for (const Ref<Component>& component : a_changed) {
            if (component) (component.Get()->*step)();
        }
    }
}

void World::RunStarts() {
    while (!m_unstarted.empty()) {
        // The list is emptied before the walk, so a component that OnStart adds lands in the fresh
        // list and gets its turn in the next round of the outer loop, within the same call.
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            if (!component || !component->m_running || component->Object().IsBeingDestroyed()) continue;
            if (std::exchange(component->m_started, true)) continue;
            m_updating.push_back(component);
            m_lateUpdating.push_back(component);
            component->m_listedForUpdates = component->m_listedForLateUpdates = true;
            component->OnStart();
        }
    }
}

void World::Run(std::vector<Ref<Component>>& a_components, void (Component::*a_callback)(), bool Component::* a_wanted,
                bool Component::* a_listed) {
    // By index: a callback may call a component that rests back to work, which joins the list. One that has come to
    // rest since it was listed, even before its first turn, is passed over.
    for (std::size_t i = 0; i < a_components.size(); ++i) {
        if (Component* component = a_components[i].Get(); component && component->m_running && component->*a_wanted) {
            (component->*a_callback)();
        }
    }
    // A component that still wants the callback stays listed even while it is not running. One
    // that leaves has its flag cleared, so that the flag keeps matching the list.
    std::erase_if(a_components, [&](const Ref<Component>& a_one) {
        Component* component = a_one.Get();
        if (component && component->*a_wanted) return false;
        if (component) component->*a_listed = false;
        return true;
    });
}

void World::Destroy(const std::vector<Ref<SceneObject>>& a_objects) {
    std::vector<Ref<Component>> deactivated;
    std::vector<Component*> components;
    for (const Ref<SceneObject>& object : a_objects) {
        if (!object || object->m_dying) continue;
        object->m_dying = object->m_doomed = true;
        object->CollectActivation(deactivated);
        object->CollectInChildren(components, EInclude::Inactive);
    }
    TellActivation(deactivated);
    for (Component* component : components) {
        // Asked anew, since the disable callbacks may have changed the hierarchy. Taking the flag
        // away first lets OnDestroy run once, and only for a component that was created.
        if (component->Object().IsBeingDestroyed() && std::exchange(component->m_created, false)) {
            component->OnDestroy();
        }
    }
    // Expiring an object expires its children too, so a child listed beside its parent may already
    // be gone when its turn comes.
    for (auto object = a_objects.rbegin(); object != a_objects.rend(); ++object) {
        if (*object) Expire(*m_destroyed.emplace_back((*object)->Detach()));
    }
}

void World::Expire(SceneObject& a_object) {
    a_object.Expire();
    for (const auto& component : a_object.m_components) component->Expire();
    for (const auto& child : a_object.m_children) Expire(*child);
}

void World::RunDestruction() {
    while (!m_doomed.empty()) Destroy(std::exchange(m_doomed, {}));
    m_destroyed.clear();
}

void World::Clear(bool a_keptToo) {
    // A destroy callback may create another object, which goes in the next round.
    do {
        RunDestruction();
        for (const auto& root : m_roots) {
            if (a_keptToo || !root->m_kept) root->Destroy();
        }
    } while (!m_doomed.empty());
}

void World::RunSceneLoad() {
    // The request is taken out first: a failed load is not tried again, and a callback of the new
    // scene can ask for another.
    const std::optional<int> index = std::exchange(m_nextScene, std::nullopt);
    if (!index) return;
    const std::vector<std::string>& scenes = Project::Get().scenes;
    if (*index < 0 || *index >= std::ssize(scenes)) return Log::Error("Project.json lists no scene {}", *index);
    const Blueprint* blueprint = Blueprint::Load("Scenes/" + scenes[*index] + ".json");
    // The new scene is built before the old one is touched, so a missing or faulty file leaves the
    // current scene as it is.
    const std::unique_ptr<SceneObject> scene = blueprint ? ObjectBuilder::Build(*blueprint) : nullptr;
    if (!scene) return;

    Clear(false);
    m_scene = *index;
    Time::MarkSceneLoad();
    std::vector<Ref<Component>> activated;
    // The built object is only a container whose children become roots. All of them are placed
    // before the first callback, which therefore finds the whole scene.
    for (auto& object : scene->m_children) Place(std::move(object), nullptr).CollectActivation(activated);
    TellActivation(activated);
}

void World::TellFocus(bool a_focused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->m_created) component->OnFocus(a_focused);
    }
}

void World::TellQuit() {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->m_created) component->OnQuit();
    }
}

}  // namespace Engine
