/*
 * Makes object trees from blueprints and from existing objects, without putting them into the
 * scene or running activation callbacks. Both ways work in two passes. A blueprint is first
 * assembled into a full tree of default components and then filled with data. A copy is first made
 * with its field values, while a map notes which original became what, and its references are then
 * redirected through that map.
 */
#include "engine/scene/internal/ObjectBuilder.h"

#include "engine/assets/PoseData.h"
#include "engine/assets/internal/Blueprint.h"
#include "engine/core/Log.h"
#include "engine/scene/internal/ComponentTypes.h"
#include "engine/scene/internal/World.h"

namespace Engine {

std::unique_ptr<SceneObject> ObjectBuilder::MakeObject(std::string a_name) {
    return std::unique_ptr<SceneObject>{new SceneObject{std::move(a_name)}};
}

Component& ObjectBuilder::AddComponent(SceneObject& a_object, std::unique_ptr<Component> a_component) {
    a_component->m_object = &a_object;
    World::Get().NoteRearrangement();
    return *a_object.m_components.emplace_back(std::move(a_component));
}

// The fields refer to the component's own members, so what is read or assigned through them lands
// in the component, which must outlive them.
Fields ObjectBuilder::FieldsOf(Component& a_component) {
    Fields fields;
    fields.Optional("enabled", a_component.m_enabled);
    a_component.Describe(fields);
    return fields;
}

std::unique_ptr<SceneObject> ObjectBuilder::Build(const Blueprint& a_blueprint) {
    std::unique_ptr<SceneObject> object = Assemble(a_blueprint);
    // On failure the half-filled tree is destroyed with the local pointer and the caller gets
    // null.
    return Fill(*object, a_blueprint) ? std::move(object) : nullptr;
}

std::unique_ptr<SceneObject> ObjectBuilder::Assemble(const Blueprint& a_blueprint) {
    std::unique_ptr<SceneObject> object = MakeObject(a_blueprint.name);
    for (const Blueprint::ComponentData& component : a_blueprint.components) AddComponent(*object, component.factory());
    for (const Blueprint& child : a_blueprint.children) World::Place(Assemble(child), object.get());
    return object;
}

bool ObjectBuilder::Fill(SceneObject& a_object, const Blueprint& a_blueprint) {
    // Written directly and not through SetActive, which would tell components of an activation in
    // the middle of filling.
    a_object.m_activeSelf = a_blueprint.active;
    a_object.m_layer = a_blueprint.layer;
    a_blueprint.pose.ApplyTo(a_object);
    // Components and children are matched to the blueprint by index, so Assemble must keep adding
    // them in the blueprint's order.
    for (std::size_t i = 0; i < a_blueprint.components.size(); ++i) {
        // A copy, because the values are given an owner here and the blueprint must stay as it is
        // for further objects.
        Blueprint::ComponentData data = a_blueprint.components[i];
        for (auto& [name, value] : data.fields) value = value.OwnedBy(&a_object);
        if (!FieldsOf(*a_object.m_components[i]).Read(data.place, data.fields)) return false;
    }
    for (std::size_t i = 0; i < a_blueprint.children.size(); ++i) {
        if (!Fill(*a_object.m_children[i], a_blueprint.children[i])) return false;
    }
    return true;
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& a_original) {
    Copies copies;
    std::unique_ptr<SceneObject> copy = CopyTree(a_original, copies);
    const Relinker relinker = [&](Tracked* a_target) {
        const auto found = copies.find(a_target);
        // Targets outside the copied tree are not in the map and stay shared with the original.
        return found == copies.end() ? a_target : found->second;
    };
    std::vector<Component*> components;
    // The copy has not been activated yet, so a search for active objects only would come back
    // empty and leave its references on the original.
    copy->CollectInChildren(components, EInclude::Inactive);
    for (Component* component : components) {
        const Fields fields = FieldsOf(*component);
        for (const Field& field : fields.List()) field.relink(field.value, relinker);
    }
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyTree(const SceneObject& a_original, Copies& o_copies) {
    std::unique_ptr<SceneObject> copy = MakeObject(a_original.m_name);
    o_copies[&a_original] = copy.get();
    copy->CopyPose(a_original);
    copy->m_layer = a_original.m_layer;
    copy->m_activeSelf = a_original.m_activeSelf;
    for (const auto& owned : a_original.m_components) {
        Component& original = *owned;
        // Through the reference, typeid gives the component's actual class, not the base.
        const ComponentFactory factory = FindComponentFactory(typeid(original));
        if (!factory) Log::Fatal(fmt::format("A component of \"{}\" is not registered", a_original.m_name));
        Component& component = AddComponent(*copy, factory());
        o_copies[&original] = &component;
        const Fields from = FieldsOf(original);
        const Fields to = FieldsOf(component);
        // Fields are paired by position. Describe must therefore name the same fields in the same
        // order for a fresh component as for one in use, whatever their state.
        for (std::size_t i = 0; i < to.List().size(); ++i) {
            to.List()[i].assign(from.List()[i].value, to.List()[i].value);
        }
    }
    for (const auto& child : a_original.m_children) World::Place(CopyTree(*child, o_copies), copy.get());
    return copy;
}

}  // namespace Engine
