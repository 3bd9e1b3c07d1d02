#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawNode.h"

namespace Engine {

/// The active objects that have draw nodes, depth first, in one flat list.
/// Most frames leave the hierarchy as it is, and going through it from pointer to pointer would be most of their cost.
class DrawTree {
public:
    /// One object. Those below it follow it in the list, up to `end`.
    struct Branch {
        std::uint32_t firstNode = 0;
        std::uint32_t nodeCount = 0;
        std::uint32_t end = 0;
    };

    /// As the scene is now.
    std::span<const Branch> Branches();
    /// The disabled ones too.
    std::span<DrawNode* const> NodesOf(const Branch& a_branch) const {
        return std::span{m_nodes}.subspan(a_branch.firstNode, a_branch.nodeCount);
    }
    /// For a walk in the order of the list that has come to a branch, asks for the memory of the branches that it
    /// meets some steps later. Whatever the frame did before has most likely pushed them out of the cache.
    void PrefetchAhead(std::size_t a_branch) const;

    /// Has the next call build the lists anew, whatever the scene says.
    void Forget() { m_arrangement.reset(); }
    /// Stops with a message when the lists are kept for the scene as it is, yet differ from `a_fresh`, which was built
    /// just now. Then a change of the hierarchy has gone unnoticed, and a kept node may be destroyed: the lists are
    /// compared before anything is read through them.
    void CheckAgainst(const DrawTree& a_fresh) const;

private:
    void Add(const SceneObject& a_object);
    DrawNode* AsNode(Component& a_component);

    std::optional<std::uint64_t> m_arrangement;  ///< Of the scene that the lists show.
    std::vector<Branch> m_branches;
    std::vector<DrawNode*> m_nodes;
    std::unordered_map<const std::type_info*, bool> m_isNode;
};

/// "Board/Shelf/Ball (SpriteRenderer)", for a message about a node.
std::string DescribeNode(const DrawNode& a_node);

}  // namespace Engine
