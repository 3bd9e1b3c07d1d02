/*
 * Flattens the scene's hierarchy into two lists, one of the objects that have draw nodes and one
 * of the nodes themselves, and keeps both until the world's arrangement changes. Branches compares
 * the arrangement and has Add walk the scene again when needed; the spans it gives out last until
 * the next such walk. PrefetchAhead and NodesOf then work on the lists alone. CheckAgainst
 * compares kept lists with fresh ones, and describes nodes only from the fresh side, where they
 * are known to exist.
 */
#include "engine/render/detail/DrawTree.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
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
    // The old value is compared with the new one while the new one is stored. After Forget the old
    // value is empty, which equals no arrangement, so the lists are rebuilt.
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
        // Finding the object's address reads the node, which is why the node was asked for kAhead
        // steps earlier. The first node will do, as all nodes of a branch sit on one object and no
        // branch is without nodes.
        Memory::Prefetch(&m_nodes[m_branches[a_at].firstNode]->Object(), sizeof(SceneObject));
    };
    // The first step has nothing asked for in advance, so it requests nodes 0 to 15 and objects 0
    // to 7. From then on each step adds one branch at either distance: step 5 asks for the nodes
    // of branch 21 and the object of branch 13.
    if (a_branch == 0) {
        for (std::size_t at = 0; at < 2 * kAhead; ++at) prefetchNodes(at);
        for (std::size_t at = 0; at < kAhead; ++at) prefetchObject(at);
    }
    prefetchNodes(a_branch + 2 * kAhead);
    prefetchObject(a_branch + kAhead);
}

void DrawTree::Add(const SceneObject& a_object) {
    // Leaves out everything below an inactive object as well.
    if (!a_object.IsActive()) return;
    Branch branch{.firstNode = static_cast<std::uint32_t>(m_nodes.size())};
    for (const auto& component : a_object.Components()) {
        if (DrawNode* node = AsNode(*component)) {
            m_nodes.push_back(node);
            ++branch.nodeCount;
        }
    }

    // An index and not a reference, since adding the children may move the list.
    const std::size_t index = m_branches.size();
    if (branch.nodeCount > 0) m_branches.push_back(branch);
    for (const auto& child : a_object.Children()) Add(*child);
    // Known only once all descendants are in. An object with two childless children, all with
    // nodes, gets end 3, and the children get 2 and 3. An object without nodes has no entry, but
    // its children are still listed.
    if (branch.nodeCount > 0) m_branches[index].end = static_cast<std::uint32_t>(m_branches.size());
}

void DrawTree::CheckAgainst(const DrawTree& a_fresh) const {
    // Lists of another arrangement may differ, since the next call of Branches rebuilds them.
    if (m_arrangement != World::Get().Arrangement()) return;
    // Only pointers are compared here: a kept one may point at a node that is gone.
    const std::size_t common = std::min(m_nodes.size(), a_fresh.m_nodes.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (m_nodes[i] != a_fresh.m_nodes[i]) {
            Log::Fatal(
                fmt::format("The draw tree was kept, but a fresh walk finds {} at its node {} of {}, where the "
                            "kept tree has another: a change of the hierarchy went unnoticed",
                            DescribeNode(*a_fresh.m_nodes[i]), i, a_fresh.m_nodes.size()));
        }
    }
    if (m_nodes.size() != a_fresh.m_nodes.size()) {
        Log::Fatal(
            fmt::format("The draw tree was kept with {} nodes, but a fresh walk finds {}{}: a change of the "
                        "hierarchy went unnoticed",
                        m_nodes.size(), a_fresh.m_nodes.size(),
                        common < a_fresh.m_nodes.size()
                            ? fmt::format(", the first new one {}", DescribeNode(*a_fresh.m_nodes[common]))
                            : std::string{}));
    }
    // The same nodes in the same order can still be nested otherwise: if the second of two
    // siblings moves below the first, only the first one's end changes, from 1 to 2. Running to
    // the longer list makes a missing branch count as a difference.
    for (std::size_t i = 0; i < m_branches.size() || i < a_fresh.m_branches.size(); ++i) {
        const bool same = i < m_branches.size() && i < a_fresh.m_branches.size() &&
                          m_branches[i].firstNode == a_fresh.m_branches[i].firstNode &&
                          m_branches[i].nodeCount == a_fresh.m_branches[i].nodeCount &&
                          m_branches[i].end == a_fresh.m_branches[i].end;
        if (same) continue;
        const std::string object = i < a_fresh.m_branches.size()
                                       ? DescribeNode(*a_fresh.m_nodes[a_fresh.m_branches[i].firstNode])
                                       : std::string{"nothing"};
        Log::Fatal(
            fmt::format("The draw tree was kept, but a fresh walk nests its objects otherwise from {} on: a "
                        "change of the hierarchy went unnoticed",
                        object));
    }
}

std::string DescribeNode(const DrawNode& a_node) {
    std::string path = a_node.Object().Name();
    for (const SceneObject* above = a_node.Object().Parent(); above; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    int status = 0;
    // The demangled name is allocated with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(typeid(a_node).name(), nullptr, nullptr, &status), &std::free};
    std::string type = status == 0 ? demangled.get() : typeid(a_node).name();
    // Drops the namespace: "Engine::SpriteRenderer" becomes "SpriteRenderer". Without a colon,
    // npos + 1 wraps to 0 and nothing is erased.
    type.erase(0, type.rfind(':') + 1);
    return fmt::format("\"{}\" ({})", path, type);
}

DrawNode* DrawTree::AsNode(Component& a_component) {
    // Remembers the answer for each type: a dynamic cast of every component would be most of the walk's cost.
    const auto [known, isNew] = m_isNode.try_emplace(&typeid(a_component));
    // Whether the cast succeeds depends on the dynamic type alone, so one component answers for
    // all of its type, and the static cast below is valid.
    if (isNew) known->second = dynamic_cast<DrawNode*>(&a_component) != nullptr;
    return known->second ? static_cast<DrawNode*>(&a_component) : nullptr;
}

}  // namespace Engine
