#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Owns the scene's objects and runs their life cycle. Only the engine talks to it; a game has `Scenes`.
class World {
public:
    static World& Get();

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
    /// The children of `a_parent`, or with none the scene's roots, to be changed. Every change of the hierarchy takes
    /// its list from here, which notes the change for those that keep what they found in the scene.
    std::vector<std::unique_ptr<SceneObject>>& Rearrange(SceneObject* a_parent);
    /// Puts a finished object into the scene and runs its creation and enable callbacks.
    SceneObject& Insert(std::unique_ptr<SceneObject> a_object, SceneObject* a_parent,
                        std::optional<Vec3> a_worldPosition = {});
    /// The same without the callbacks.
    static SceneObject& Place(std::unique_ptr<SceneObject> a_object, SceneObject* a_parent);
    /// All creation callbacks that are due, then all enable and disable callbacks.
    static void TellActivation(const std::vector<Ref<Component>>& a_changed);

    /// Another number whenever an object has been switched on or off, moved in the hierarchy or given a component.
    /// Draw nodes are pointed at for as long as it stays, so the debug builds check that it does not stay wrongly.
    std::uint64_t Arrangement() const { return m_arrangement; }
    void NoteRearrangement() { ++m_arrangement; }
    /// Another number whenever a component has been switched on or off.
    std::uint64_t RunningChanges() const { return m_runningChanges; }
    void NoteRunningChange() { ++m_runningChanges; }

    void StartLater(Component& a_component) { m_unstarted.emplace_back(a_component); }
    void DestroyLater(SceneObject& a_object) { m_doomed.emplace_back(a_object); }
    void LoadLater(int a_scene) { m_nextScene = a_scene; }
    int SceneIndex() const { return m_scene; }

    /// The objects count as destroyed at once, but their memory stays until `RunDestruction`: a caller may be in them.
    void Destroy(const std::vector<Ref<SceneObject>>& a_objects);

    void RunStarts();
    void RunUpdates() { Run(m_updating, &Component::OnUpdate, &Component::m_updates, &Component::m_listedForUpdates); }
    void RunLateUpdates() {
        Run(m_lateUpdating, &Component::OnLateUpdate, &Component::m_lateUpdates, &Component::m_listedForLateUpdates);
    }
    void UpdateAgain(Component& a_component) { m_updating.emplace_back(a_component); }
    void LateUpdateAgain(Component& a_component) { m_lateUpdating.emplace_back(a_component); }
    void RunDestruction();
    void RunSceneLoad();
    void TellFocus(bool a_focused);
    void TellQuit();
    void DestroyEverything() { Clear(true); }

private:
    static void Run(std::vector<Ref<Component>>& a_components, void (Component::*a_callback)(),
                    bool Component::* a_wanted, bool Component::* a_listed);
    static void Expire(SceneObject& a_object);
    void Clear(bool a_keptToo);

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<std::unique_ptr<SceneObject>> m_destroyed;
    std::vector<Ref<SceneObject>> m_doomed;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Component>> m_updating;
    std::vector<Ref<Component>> m_lateUpdating;
    std::optional<int> m_nextScene;
    int m_scene = -1;
    std::uint64_t m_arrangement = 0;
    std::uint64_t m_runningChanges = 0;
};

}  // namespace Engine
