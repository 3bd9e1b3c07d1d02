#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/detail/DrawTree.h"
#include "engine/scene/internal/World.h"

namespace Engine::DrawOrder {
namespace {

/// Walks the scene and sorts what it finds. Most frames change no order, only states: those keep the sorted list and
/// work out afresh only what the nodes that take no place hand down. Its lists keep their memory from one walk to the
/// next.
class Collector {
public:
    std::span<const DrawEntry> Collect() {
        const World& world = World::Get();
        const Version version{world.Arrangement(), world.RunningChanges()};
        if (std::exchange(m_sortedFor, version) == version) {
            RefreshStates();
            return m_sorted;
        }

        m_found.clear();
        m_places.clear();
        m_shapers.clear();
        m_branches = m_tree.Branches();
        VisitSiblings(0, m_branches.size(), Root(), kNone);
        SortFrom(0);

        m_sorted.clear();
        m_sources.clear();
        for (const Place& place : m_places) {
            m_sorted.push_back(m_found[place.entry].entry);
            m_sources.push_back(m_found[place.entry].source);
        }
        return m_sorted;
    }

    void Reorder() { m_sortedFor.reset(); }

    /// Walks and sorts as if nothing had been kept.
    std::span<const DrawEntry> CollectAfresh() {
        m_sortedFor.reset();
        m_tree.Forget();
        return Collect();
    }
    const DrawTree& Tree() const { return m_tree; }

private:
    /// What the order follows, besides the nodes' sort keys.
    using Version = std::pair<std::uint64_t, std::uint64_t>;

    /// A node that takes no place and shapes the state of all below it, and the shaper above it.
    struct Shaper {
        const DrawNode* node;
        int above;
    };
    static constexpr int kNone = -1;

    struct Found {
        DrawEntry entry;
        int source;  ///< The shaper that hands it its state.
    };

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
    DrawState Root() const { return {.key = m_defaultKey}; }

    void VisitSiblings(std::size_t a_first, std::size_t a_end, const DrawState& a_state, int a_shaper) {
        for (std::size_t branch = a_first; branch < a_end; branch = m_branches[branch].end) {
            Visit(branch, a_state, a_shaper);
        }
    }

    void Visit(std::size_t a_branch, DrawState a_state, int a_shaper) {
        // Branches are visited in the order of the list.
        m_tree.PrefetchAhead(a_branch);
        const DrawNode* group = nullptr;
        m_ownNodes.clear();
        for (DrawNode* node : m_tree.NodesOf(m_branches[a_branch])) {
            if (!node->IsActiveAndEnabled() && !node->CountsWhileDisabled()) continue;
            if (node->TakesPlace()) {
                m_ownNodes.push_back(node);
                continue;
            }
            node->Affect(a_state);
            m_shapers.push_back({node, a_shaper});
            a_shaper = static_cast<int>(m_shapers.size()) - 1;
            if (node->GroupsChildren()) group = node;
        }

        const SortKey outerKey = a_state.key;
        if (group) a_state.key = m_defaultKey;
        const std::size_t first = m_places.size();
        for (DrawNode* node : m_ownNodes) {
            const auto index = static_cast<std::uint32_t>(m_found.size());
            m_places.push_back({Packed(node->GetSortKey(a_state.key)), index, index});
            m_found.push_back({{node, a_state}, a_shaper});
        }
        VisitSiblings(a_branch + 1, m_branches[a_branch].end, a_state, a_shaper);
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

    /// Shapers come before those below them, so one pass hands every state down. An entry's key stays as sorted.
    void RefreshStates() {
        m_states.resize(m_shapers.size());
        for (std::size_t i = 0; i < m_shapers.size(); ++i) {
            const auto [node, above] = m_shapers[i];
            m_states[i] = above == kNone ? Root() : m_states[above];
            node->Affect(m_states[i]);
        }
        for (std::size_t i = 0; i < m_sorted.size(); ++i) {
            DrawState& state = m_sorted[i].state;
            const SortKey key = state.key;
            state = m_sources[i] == kNone ? Root() : m_states[m_sources[i]];
            state.key = key;
        }
    }

    SortKey m_defaultKey{SortingLayer::Default()};
    DrawTree m_tree;
    std::span<const DrawTree::Branch> m_branches;
    std::optional<Version> m_sortedFor;
    std::vector<DrawNode*> m_ownNodes;
    std::vector<Shaper> m_shapers;
    std::vector<Found> m_found;
    std::vector<Place> m_places;
    std::vector<DrawEntry> m_sorted;
    std::vector<int> m_sources;       ///< Of each sorted entry's state.
    std::vector<DrawState> m_states;  ///< That each shaper hands down.
};

/// The order of this run. The debug builds check what it keeps against a fresh walk and sort in every frame, so that a
/// change that forgot its notice fails at once, with the first difference.
struct KeptOrder {
    Collector kept;
#ifndef NDEBUG
    Collector fresh;
#endif
};

#ifndef NDEBUG
std::string Described(SortKey a_key) {
    return fmt::format("(layer {}, order {})", a_key.layer.index, a_key.order);
}

std::string Described(const Rect& a_clip) {
    return fmt::format("({}, {})-({}, {})", a_clip.min.x, a_clip.min.y, a_clip.max.x, a_clip.max.y);
}

/// What differs between a kept entry and the fresh one at its place, if anything.
std::string Difference(const DrawEntry& a_kept, const DrawEntry& a_fresh) {
    if (a_kept.node != a_fresh.node) {
        return fmt::format("the kept order has {} where a fresh sort puts {}", DescribeNode(*a_kept.node),
                           DescribeNode(*a_fresh.node));
    }
    const DrawState& kept = a_kept.state;
    const DrawState& fresh = a_fresh.state;
    const std::string node = DescribeNode(*a_kept.node);
    if (kept.key != fresh.key) {
        return fmt::format("{} keeps the key {} where a fresh walk gives {}", node, Described(kept.key),
                           Described(fresh.key));
    }
    if (kept.clip != fresh.clip) {
        return fmt::format("{} is handed the clip {} where a fresh walk gives {}", node, Described(kept.clip),
                           Described(fresh.clip));
    }
    if (kept.alpha != fresh.alpha) {
        return fmt::format("{} is handed the alpha {} where a fresh walk gives {}", node, kept.alpha, fresh.alpha);
    }
    if (kept.blocksTouches != fresh.blocksTouches) {
        return fmt::format("{} is handed blocksTouches {} where a fresh walk gives {}", node, kept.blocksTouches,
                           fresh.blocksTouches);
    }
    if (kept.interactable != fresh.interactable) {
        return fmt::format("{} is handed interactable {} where a fresh walk gives {}", node, kept.interactable,
                           fresh.interactable);
    }
    return {};
}

void Check(std::span<const DrawEntry> a_kept, std::span<const DrawEntry> a_fresh) {
    const std::size_t common = std::min(a_kept.size(), a_fresh.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const std::string difference = Difference(a_kept[i], a_fresh[i]); !difference.empty()) {
            Log::Fatal(
                fmt::format("The kept draw order differs from a fresh walk and sort at its place {} of {}: {}. "
                            "A change of the hierarchy, of what is on or of a sort key went unnoticed",
                            i, a_fresh.size(), difference));
        }
    }
    if (a_kept.size() != a_fresh.size()) {
        const std::string first = a_kept.size() > common
                                      ? "the first one too many is " + DescribeNode(*a_kept[common].node)
                                      : "the first one missing is " + DescribeNode(*a_fresh[common].node);
        Log::Fatal(
            fmt::format("The kept draw order has {} places where a fresh walk and sort finds {}; {}. A change "
                        "of what is on went unnoticed",
                        a_kept.size(), a_fresh.size(), first));
    }
}
#endif

}  // namespace

std::span<const DrawEntry> Collect() {
    KeptOrder& order = PerRun<KeptOrder>();
#ifdef NDEBUG
    return order.kept.Collect();
#else
    const std::span<const DrawEntry> fresh = order.fresh.CollectAfresh();
    order.kept.Tree().CheckAgainst(order.fresh.Tree());
    const std::span<const DrawEntry> kept = order.kept.Collect();
    Check(kept, fresh);
    return kept;
#endif
}

void Reorder() {
    PerRun<KeptOrder>().kept.Reorder();
}

}  // namespace Engine::DrawOrder
