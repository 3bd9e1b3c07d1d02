/*
 * Fills described fields from data and finds the objects that references name. Reading a node
 * first settles which object holds the members, in place or in another file, then sets each field
 * through its stored reader and checks the required ones.
 */
#include "engine/assets/Fields.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Engine {

bool Fields::Read(const DataNode& a_place, const std::vector<std::pair<std::string_view, DataNode>>& a_members) const {
    for (const auto& [name, value] : a_members) {
        // Fields are set in the order of the data, and the first failure stops the read, so
        // earlier fields keep their new values.
        const auto field = std::ranges::find(m_list, name, &Field::name);
        if (field == m_list.end()) return value.Fail("unknown field");
        if (!field->read(value, field->value)) return false;
    }
    for (const Field& field : m_list) {
        const auto sets = [&](const auto& a_member) {
            // A null still goes to the field's reader above, but does not count as giving a
            // required field.
            return a_member.first == field.name && !a_member.second.IsNull();
        };
        if (field.required && std::ranges::none_of(a_members, sets)) {
            return a_place.Fail("the field \"" + std::string{field.name} + "\" is missing");
        }
    }
    return true;
}

bool Fields::Read(const DataNode& a_node) const {
    std::optional<DataNode> record = a_node;
    if (std::string address; a_node.IsString() && ReadData(a_node, address)) {
        if (!Assets::FindFile(address + ".json")) return a_node.Fail("there is no " + address + ".json");
        record = DataNode::Open(address + ".json");
        if (!record) return false;
        // The root of a file has no owner, so references inside it could not be looked up without
        // this.
        record = record->OwnedBy(a_node.Owner());
    }
    return record->IsObject() ? Read(*record, record->Members()) : record->Fail("expected an object");
}

namespace {

SceneObject* FindFrom(SceneObject* a_scope, std::string_view a_path) {
    if (!a_scope) return nullptr;
    const std::size_t slash = a_path.find('/');
    const std::string_view first = a_path.substr(0, slash);
    const std::string_view rest = slash == a_path.npos ? "" : a_path.substr(slash + 1);
    if (first == "..") return rest.empty() ? a_scope->Parent() : FindFrom(a_scope->Parent(), rest);
    // For "Window/Title" the search climbs until a scope is called Window, then looks for Title
    // below it. A miss there ends the search; it does not go on to a Window further up.
    if (first == "." || first == a_scope->Name()) return rest.empty() ? a_scope : a_scope->Find(rest);
    SceneObject* below = a_scope->Find(a_path);
    return below ? below : FindFrom(a_scope->Parent(), a_path);
}

}  // namespace

SceneObject* FindReferenced(const DataNode& a_node) {
    std::string path;
    if (!ReadData(a_node, path)) return nullptr;
    SceneObject* found = FindFrom(a_node.Owner(), path);
    if (!found) a_node.Fail("there is no object \"" + path + "\"");
    return found;
}

}  // namespace Engine
