#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/render/detail/DrawTree.h"

namespace Engine::DrawOrder {
namespace {

/// Walks the scene and sorts what it finds. Its lists keep their memory from one walk to the next.
class Collector {
public:
    std::span<const DrawEntry> Collect() {
        m_found.clear();
        m_places.clear();
        m_branches = m_tree.Branches();
        VisitSiblings(0, m_branches.size(), {.key = m_defaultKey});
        SortFrom(0);

        m_sorted.clear();
        for (const Place& place : m_places) m_sorted.push_back(m_found[place.entry]);
        return m_sorted;
    }

private:
    /// All that the sort has to move.
    struct Place {
        std::int64_t key;
        std::uint32_t rank;  ///< Decides between equal keys.
        std::uint32_t entry;

        bool operator<(const Place& a_other) const {
            return key != a_other.key ? key < a_other.key : rank < a_other.rank;
        }
    };

    static std::int64_t Packed(SortKey a_key) { return (std::int64_t{a_key.layer.index} << 32) + a_key.order; }

    void VisitSiblings(std::size_t a_first, std::size_t a_end, const DrawState& a_state) {
        for (std::size_t branch = a_first; branch < a_end; branch = m_branches[branch].end) Visit(branch, a_state);
    }

    void Visit(std::size_t a_branch, DrawState a_state) {
        // Branches are visited in the order of the list.
        m_tree.PrefetchAhead(a_branch);
        const DrawNode* group = nullptr;
        m_ownNodes.clear();
        for (DrawNode* node : m_tree.NodesOf(m_branches[a_branch])) {
            if (!node->IsActiveAndEnabled() && !node->CountsWhileDisabled()) continue;
            node->Affect(a_state);
            if (node->GroupsChildren()) group = node;
            if (node->TakesPlace()) m_ownNodes.push_back(node);
        }

        const SortKey outerKey = a_state.key;
        if (group) a_state.key = m_defaultKey;
        const std::size_t first = m_places.size();
        for (DrawNode* node : m_ownNodes) {
            const auto index = static_cast<std::uint32_t>(m_found.size());
            m_places.push_back({Packed(node->GetSortKey(a_state.key)), index, index});
            m_found.push_back({node, a_state});
        }
        VisitSiblings(a_branch + 1, m_branches[a_branch].end, a_state);
        if (group) Group(first, group->GetSortKey(outerKey));
    }

    /// Sorts the places from `a_first` on, and then makes them inseparable: one key, and ranks that follow each other.
    void Group(std::size_t a_first, SortKey a_key) {
        SortFrom(a_first);
        for (std::size_t i = a_first; i < m_places.size(); ++i) {
            m_places[i].key = Packed(a_key);
            m_places[i].rank = static_cast<std::uint32_t>(i);
        }
    }

    void SortFrom(std::size_t a_first) {
        std::sort(m_places.begin() + static_cast<std::ptrdiff_t>(a_first), m_places.end());
    }

    SortKey m_defaultKey{SortingLayer::Default()};
    DrawTree m_tree;
    std::span<const DrawTree::Branch> m_branches;
    std::vector<DrawNode*> m_ownNodes;
    std::vector<DrawEntry> m_found;
    std::vector<Place> m_places;
    std::vector<DrawEntry> m_sorted;
};

}  // namespace

std::span<const DrawEntry> Collect() {
    return PerRun<Collector>().Collect();
}

}  // namespace Engine::DrawOrder
