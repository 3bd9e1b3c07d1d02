/*
 * Builds Blueprint trees from template files and keeps each finished one for the run. Load opens a
 * file and passes its root to Apply, which takes "extends" first, then "overrides", then the other
 * keys in the order of the file. Apply calls itself for children and overridden objects, and
 * Extend calls Load for the base, so one load can start others. The first failure ends the read,
 * and the unfinished tree is dropped.
 */
#include "engine/assets/internal/Blueprint.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/assets/Project.h"
#include "engine/assets/Template.h"
#include "engine/core/PerRun.h"
#include "engine/scene/internal/ComponentTypes.h"
#include "engine/scene/internal/FindByName.h"

namespace Engine {
namespace {

// Load returns pointers into the first map, whose entries stay in place as others are added. The
// set holds the paths being read at this moment.
struct Library {
    std::map<std::string, Blueprint> loaded;
    std::set<std::string> loading;
};

bool Apply(const DataNode& a_node, Blueprint& o_object);

bool Extend(const DataNode& a_node, Blueprint& o_object) {
    Template base;
    if (!ReadData(a_node, base)) return false;
    if (!base) return a_node.Fail("expected an address");
    // When A extends B and B extends A, reading B finds A still in the set and stops. Neither is
    // in the loaded map yet, so without this check the two would load each other endlessly.
    if (PerRun<Library>().loading.contains(base.File())) return a_node.Fail("the template contains itself");
    const Blueprint* blueprint = Blueprint::Load(base.File());
    // No Fail is needed, since the load of the base has already reported its own fault.
    if (!blueprint) return false;
    const std::string name = o_object.name;
    o_object = *blueprint;
    // The copy overwrote the name. A top object gets back the one Load took from its file, while a
    // new child has none yet and takes the name of the base.
    if (!name.empty()) o_object.name = name;
    return true;
}

bool ApplyComponent(std::string_view a_type, const DataNode& a_node, Blueprint& o_object) {
    const ComponentFactory factory = FindComponentFactory(a_type);
    if (!factory) return a_node.Fail("unknown component");
    auto& components = o_object.components;
    auto component = std::ranges::find(components, a_type, &Blueprint::ComponentData::type);
    if (a_node.IsNull()) {
        if (component == components.end()) return a_node.Fail("there is no such component to remove");
        components.erase(component);
        return true;
    }
    if (!a_node.IsObject()) return a_node.Fail("expected an object");
    if (component == components.end()) component = components.insert(component, {a_type, factory, a_node, {}});
    component->place = a_node;
    for (const auto& field : a_node.Members()) {
        // Dropping the old entry keeps each field name once, with the latest value. If the base
        // sets a and b and this sets a, the list becomes b, a, and b keeps the value from the
        // base.
        std::erase_if(component->fields, [&](const auto& a_old) { return a_old.first == field.first; });
        component->fields.push_back(field);
    }
    return true;
}

void Remove(Blueprint& o_tree, const Blueprint* a_object) {
    for (auto child = o_tree.children.begin(); child != o_tree.children.end(); ++child) {
        // Returns at once, because erasing invalidates the iterator.
        if (&*child == a_object) return void(o_tree.children.erase(child));
        Remove(*child, a_object);
    }
}

bool ApplyOverrides(const DataNode& a_node, Blueprint& o_object) {
    if (!a_node.IsObject()) return a_node.Fail("expected an object");
    const auto children = [](const Blueprint& a_parent) {
        std::vector<const Blueprint*> pointers;
        for (const Blueprint& child : a_parent.children) pointers.push_back(&child);
        return pointers;
    };
    for (const auto& [path, change] : a_node.Members()) {
        // Each path is looked up afresh, since the change before it may have renamed, moved or
        // removed objects.
        auto* target = const_cast<Blueprint*>(FindByName<const Blueprint>(o_object, path, children));
        if (!target) return change.Fail("there is no such object to override");
        if (change.IsNull()) {
            Remove(o_object, target);
        } else if (!Apply(change, *target)) {
            return false;
        }
    }
    return true;
}

bool AddChildren(const DataNode& a_node, Blueprint& o_object) {
    if (!a_node.IsArray()) return a_node.Fail("expected a list");
    // New children go after those copied from the base, and the first that fails stops the rest.
    return std::ranges::all_of(
        a_node.Elements(), [&](const DataNode& a_child) { return Apply(a_child, o_object.children.emplace_back()); });
}

bool ReadLayer(const DataNode& a_node, int& o_layer) {
    std::string name;
    if (!ReadData(a_node, name)) return false;
    const std::optional<int> layer = Project::Get().FindPhysicsLayer(name);
    o_layer = layer.value_or(0);
    return layer || a_node.Fail("unknown layer \"" + name + "\"");
}

bool ApplyKey(std::string_view a_key, const DataNode& a_value, Blueprint& o_object) {
    // Apply has already handled these two; they are accepted here only so that they do not count
    // as unknown keys.
    if (a_key == "extends" || a_key == "overrides") return true;
    if (a_key == "name") return ReadData(a_value, o_object.name);
    if (a_key == "active") return ReadData(a_value, o_object.active);
    if (a_key == "layer") return ReadLayer(a_value, o_object.layer);
    if (a_key == "position") return ReadData(a_value, o_object.pose.position);
    if (a_key == "rotation") return o_object.pose.ReadRotation(a_value);
    if (a_key == "scale") return ReadData(a_value, o_object.pose.scale);
    if (a_key == "rect") return o_object.pose.ReadRect(a_value);
    if (a_key == "children") return AddChildren(a_value, o_object);
    // A capital first letter marks a component type, so a misspelt "positon" is reported as an
    // unknown key and not as an unknown component. The cast is needed because isupper is undefined
    // for negative values.
    if (a_key.empty() || !std::isupper(static_cast<unsigned char>(a_key.front()))) return a_value.Fail("unknown key");
    return ApplyComponent(a_key, a_value, o_object);
}

bool Apply(const DataNode& a_node, Blueprint& o_object) {
    if (!a_node.IsObject()) return a_node.Fail("expected an object");
    // This comes first wherever the key stands in the file, because Extend replaces the whole
    // object and would wipe out keys applied before it. Overrides run before "children", so they
    // reach only inherited objects, not those this node adds.
    if (const auto base = a_node.Find("extends"); base && !Extend(*base, o_object)) return false;
    if (const auto changes = a_node.Find("overrides"); changes && !ApplyOverrides(*changes, o_object)) return false;
    return std::ranges::all_of(
        a_node.Members(), [&](const auto& a_member) { return ApplyKey(a_member.first, a_member.second, o_object); });
}

}  // namespace

const Blueprint* Blueprint::Load(const std::string& a_path) {
    Library& library = PerRun<Library>();
    if (const auto known = library.loaded.find(a_path); known != library.loaded.end()) return &known->second;
    const std::optional<DataNode> root = DataNode::Open(a_path);
    if (!root) return nullptr;

    // "Templates/UIPanels/UIShopPanel.json" starts with the name "UIShopPanel", which a "name" key
    // can replace.
    Blueprint blueprint{.name = std::filesystem::path{a_path}.stem().string()};
    library.loading.insert(a_path);
    const bool read = Apply(*root, blueprint);
    // Cleared after a failure too, or a later try would be reported as a template that contains
    // itself.
    library.loading.erase(a_path);
    return read ? &library.loaded.emplace(a_path, std::move(blueprint)).first->second : nullptr;
}

}  // namespace Engine
