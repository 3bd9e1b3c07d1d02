/*
 * Keeps the tree of scene objects and the activity that flows down it. Changes of structure go
 * through the world, which gives out the list of children or roots to be altered. Changes of
 * activity run in two steps: the flags of a whole subtree are settled first, and the components
 * concerned are told afterwards. Creating, copying and adding components is left to the object
 * builder, and the results are then handed to the world or told of their activation.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/internal/FindByName.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/scene/internal/World.h"

namespace Engine {

SceneObject::SceneObject(std::string a_name) : m_name(std::move(a_name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string a_name, SceneObject* a_parent) {
    return World::Get().Insert(ObjectBuilder::MakeObject(std::move(a_name)), a_parent);
}

SceneObject& SceneObject::Clone(SceneObject* a_parent) const {
    return World::Get().Insert(ObjectBuilder::Copy(*this), a_parent);
}

void SceneObject::SetActive(bool a_active) {
    m_activeSelf = a_active;
    RefreshActivation();
}

// A parent's flag must be settled before its children are visited, since they read it. When the
// result here stays the same, nothing below can change either, so the walk stops.
void SceneObject::CollectActivation(std::vector<Ref<Component>>& o_changed) {
    const bool active = m_activeSelf && !m_dying && (!m_parent || m_parent->m_active);
    if (std::exchange(m_active, active) == active) return;
    World::Get().NoteRearrangement();
    // Routines bound to this activation end before any component hears of the change.
    if (!active) m_activation.EndLeases();
    for (const auto& component : m_components) o_changed.emplace_back(*component);
    for (const auto& child : m_children) child->CollectActivation(o_changed);
}

void SceneObject::RefreshActivation() {
    // The list holds Refs because a callback may destroy components that are still waiting in it.
    std::vector<Ref<Component>> changed;
    CollectActivation(changed);
    World::TellActivation(changed);
}

SceneObject& SceneObject::Child(int a_index) const {
    if (a_index < 0 || a_index >= ChildCount()) Log::Fatal(fmt::format("\"{}\" has no child {}", m_name, a_index));
    return *m_children[a_index];
}

SceneObject* SceneObject::Find(std::string_view a_path) const {
    return FindByName(*this, a_path, [](const SceneObject& a_object) { return a_object.Children(); });
}

bool SceneObject::IsWithin(const SceneObject& a_ancestor) const {
    return this == &a_ancestor || (m_parent && m_parent->IsWithin(a_ancestor));
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Get().Roots();
}

// Hands ownership to the caller, who must place the object again or let it be destroyed. The index
// is looked up while m_parent still names the list that holds the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const int index = SiblingIndex();
    auto& siblings = World::Get().Rearrange(m_parent);
    const auto place = siblings.begin() + index;
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* a_parent, EKeep a_keep) {
    if (m_dying) return;
    // IsWithin also holds for the object itself, so this refuses both itself and its descendants
    // as a parent; either would make a cycle of owners.
    if (a_parent && a_parent->IsWithin(*this)) Log::Fatal(fmt::format("\"{}\" cannot stand below itself", m_name));

    // The world pose has to be read before the detaching, while the old parent still counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();
    World::Place(Detach(), a_parent);
    if (a_keep == EKeep::WorldPose) {
        if (HasRect()) SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = a_parent ? a_parent->WorldScale() : Vec3{1};
        // A parent flattened on some axis cannot be divided out, so the local scale then stays as
        // it was. Otherwise a world scale of 6 under a parent of 2 becomes a local 3.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    RefreshActivation();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    // Searches from the back and takes index 0 without comparing, so it relies on the object being
    // in the list.
    int index = static_cast<int>(siblings.size()) - 1;
    while (index > 0 && siblings[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int a_index) {
    if (m_dying) return;
    const int index = SiblingIndex();
    auto& siblings = World::Get().Rearrange(m_parent);
    const auto from = siblings.begin() + index;
    const auto to = siblings.begin() + std::clamp(a_index, 0, static_cast<int>(siblings.size()) - 1);
    // The siblings in between shift by one and keep their order. In A B C D, moving B to 3 gives A
    // C D B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    // One past the end on purpose; SetSiblingIndex clamps it to the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Component& SceneObject::Attach(std::unique_ptr<Component> a_component) {
    Component& component = ObjectBuilder::AddComponent(*this, std::move(a_component));
    World::TellActivation({component});
    return component;
}

void SceneObject::CancelWork() {
    EndLeases();
    for (const auto& component : m_components) component->EndLeases();
    for (const auto& child : m_children) child->CancelWork();
}

void SceneObject::Destroy() {
    // The flag lets a repeated call pass without queueing the object twice.
    if (!std::exchange(m_doomed, true)) World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    World::Get().Destroy({this});
}

}  // namespace Engine
