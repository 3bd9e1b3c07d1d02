#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {

class Component;

enum class EKeep { LocalPose, WorldPose };
enum class EInclude { ActiveOnly, Inactive };

/// A node of the scene: a transform with a name, components and children.
class SceneObject final : public Transform {
public:
    /// An empty, active object.
    static SceneObject& Create(std::string a_name, SceneObject* a_parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    /// The physics layer, from 0 to 31.
    int Layer() const { return m_layer; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Active itself and under active parents.
    bool IsActive() const { return m_active; }
    void SetActive(bool a_active);

    /// The view does not survive a change of the children.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int a_index) const;
    /// The nearest object of that name below this one; "Window/Title" looks for Title below Window.
    SceneObject* Find(std::string_view a_path) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject& a_ancestor) const;
    /// Becomes the parent's last child; with no parent, the scene's.
    void SetParent(SceneObject* a_parent, EKeep a_keep);
    int SiblingIndex() const;
    void SetSiblingIndex(int a_index);
    void SetAsLastSibling();

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    /// On an active object its creation and enable callbacks run inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Depth first, beginning with this object.
    template <class T>
    T* GetInChildren(EInclude a_include = EInclude::ActiveOnly) const {
        if (!m_active && a_include == EInclude::ActiveOnly) return nullptr;
        if (T* own = Get<T>()) return own;
        for (const auto& child : m_children) {
            if (T* found = child->GetInChildren<T>(a_include)) return found;
        }
        return nullptr;
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& o_found, EInclude a_include = EInclude::ActiveOnly) const {
        if (!m_active && a_include == EInclude::ActiveOnly) return;
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) o_found.push_back(found);
        }
        for (const auto& child : m_children) child->CollectInChildren(o_found, a_include);
    }

    /// A copy of the object and all below it, with the present values of every described field.
    /// References into the original lead into the copy.
    SceneObject& Clone(SceneObject* a_parent) const;

    /// Survives scene loads for as long as it stands at the top of the scene.
    void KeepAcrossLoads() { m_kept = true; }
    /// Ends every routine, task, tween, delayed call and load that it, its components or anything below it owns.
    void CancelWork();
    /// At the end of the frame.
    void Destroy();
    void DestroyNow();
    bool IsBeingDestroyed() const { return m_doomed || (m_parent && m_parent->IsBeingDestroyed()); }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string a_name);

    Component& Attach(std::unique_ptr<Component> a_component);
    const std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void CollectActivation(std::vector<Ref<Component>>& o_changed);
    void RefreshActivation();

    std::string m_name;
    // Added to only by `ObjectBuilder::AddComponent`, which tells the world; the children change only through
    // `World::Rearrange`.
    std::vector<std::unique_ptr<Component>> m_components;
    Tracked m_activation;  ///< Routines hold a lease on it, which a deactivation ends.
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_kept = false;
    bool m_doomed = false;
    bool m_dying = false;
};

}  // namespace Engine
