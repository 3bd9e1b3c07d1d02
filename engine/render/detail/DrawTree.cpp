#include "engine/render/detail/DrawTree.h"

#include <utility>

#include "engine/scene/detail/World.h"

namespace Engine {

std::span<const DrawTree::Branch> DrawTree::Branches() {
    World& world = World::Get();
    if (std::exchange(m_arrangement, world.Arrangement()) != world.Arrangement()) {
        m_branches.clear();
        m_nodes.clear();
        for (const auto& root : world.Roots()) Add(*root);
    }
    return m_branches;
}

void DrawTree::Add(const SceneObject& a_object) {
    if (!a_object.IsActive()) return;
    Branch branch{.firstNode = static_cast<std::uint32_t>(m_nodes.size())};
    for (const auto& component : a_object.Components()) {
        if (DrawNode* node = AsNode(*component)) {
            m_nodes.push_back(node);
            ++branch.nodeCount;
        }
    }

    const std::size_t index = m_branches.size();
    if (branch.nodeCount > 0) m_branches.push_back(branch);
    for (const auto& child : a_object.Children()) Add(*child);
    if (branch.nodeCount > 0) m_branches[index].end = static_cast<std::uint32_t>(m_branches.size());
}

DrawNode* DrawTree::AsNode(Component& a_component) {
    // Remembers the answer for each type: a dynamic cast of every component would be most of the walk's cost.
    const auto [known, isNew] = m_isNode.try_emplace(&typeid(a_component));
    if (isNew) known->second = dynamic_cast<DrawNode*>(&a_component) != nullptr;
    return known->second ? static_cast<DrawNode*>(&a_component) : nullptr;
}

}  // namespace Engine
