#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// Follows a path of names down a tree, taking for each the nearest node of that name at any depth.
/// `a_children(node)` gives a node's children as pointers of some kind, and a node has `Name()`.
template <class Node, class Children>
Node* FindByName(const Node& a_root, std::string_view a_path, Children a_children) {
    const std::size_t slash = a_path.find('/');
    std::vector<const Node*> queue{&a_root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : a_children(*queue[i])) {
            if (child->Name() == a_path.substr(0, slash)) {
                return slash == a_path.npos ? &*child : FindByName<Node>(*child, a_path.substr(slash + 1), a_children);
            }
            queue.push_back(&*child);
        }
    }
    return nullptr;
}

}  // namespace Engine
