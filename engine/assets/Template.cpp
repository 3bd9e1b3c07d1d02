/*
 * Turns a template's address into a file path and answers questions about its top object through
 * the Blueprint loaded from that path.
 */
#include "engine/assets/Template.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Project.h"
#include "engine/assets/internal/Blueprint.h"

namespace Engine {

std::string Template::File() const {
    constexpr std::string_view kEnding = ".prefab";
    const auto& listed = Project::Get().addresses;
    // The address is looked up as written, before the ending is cut, so a listed address matches
    // only with the same ending or lack of one.
    const auto entry = listed.find(m_address);
    std::string_view name = entry == listed.end() ? m_address : entry->second;
    if (name.ends_with(kEnding)) name.remove_suffix(kEnding.size());
    return "Templates/" + std::string{name} + ".json";
}

std::string Template::Name() const {
    const Blueprint* blueprint = Blueprint::Load(File());
    return blueprint ? blueprint->name : "";
}

bool Template::HasComponent(std::string_view a_type) const {
    const Blueprint* blueprint = Blueprint::Load(File());
    return blueprint && std::ranges::count(blueprint->components, a_type, &Blueprint::ComponentData::type) > 0;
}

bool ReadData(const DataNode& a_node, Template& o_value) {
    std::string address;
    // Null and an empty text both give an empty template, which is valid here; a caller that needs
    // one must check, as Extend does.
    if (!a_node.IsNull() && !ReadData(a_node, address)) return false;
    o_value = address;
    return !o_value || Assets::FindFile(o_value.File()) || a_node.Fail("unknown address \"" + address + "\"");
}

}  // namespace Engine
