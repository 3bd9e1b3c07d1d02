#include "engine/render/detail/DrawTree.h"

#include <utility>

#include "engine/core/Memory.h"
#include "engine/scene/internal/World.h"

namespace Engine {
namespace {

/// What a walk reads of the engine's nodes lies in this much from their start.
constexpr std::size_t kNodeBytes = 192;
/// Far enough for the memory to come in time, near enough for it to be still there.
constexpr std::size_t kAhead = 8;

}  // namespace

std::span<const DrawTree::Branch> DrawTree::Branches() {
    World& world = World::Get();
    if (std::exchange(m_arrangement, world.Arrangement()) != world.Arrangement()) {
        m_branches.clear();
        m_nodes.clear();
        for (const auto& root : world.Roots()) Add(*root);
    }
    return m_branches;
}

void DrawTree::PrefetchAhead(std::size_t a_branch) const {
    // A cold node would hold the walk up as much as a cold object, so the objects come one step behind their nodes.
    const auto prefetchNodes = [&](std::size_t a_at) {
        if (a_at >= m_branches.size()) return;
        for (const DrawNode* node : NodesOf(m_branches[a_at])) Memory::Prefetch(node, kNodeBytes);
    };
    const auto prefetchObject = [&](std::size_t a_at) {
        if (a_at >= m_branches.size()) return;
        Memory::Prefetch(&m_nodes[m_branches[a_at].firstNode]->Object(), sizeof(SceneObject));
    };
    if (a_branch == 0) {
        for (std::size_t at = 0; at < 2 * kAhead; ++at) prefetchNodes(at);
        for (std::size_t at = 0; at < kAhead; ++at) prefetchObject(at);
    }
    prefetchNodes(a_branch + 2 * kAhead);
    prefetchObject(a_branch + kAhead);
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
