#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace Engine {

class DataNode;
class Fields;

/// One of the project's sorting layers, which are listed back to front. In data it is its name.
struct SortingLayer {
    int index = 0;

    /// None when the project has no such layer.
    static std::optional<SortingLayer> Named(std::string_view a_name);
    static SortingLayer Default();

    auto operator<=>(const SortingLayer&) const = default;
};

bool ReadData(const DataNode& a_node, SortingLayer& o_layer);

/// What decides who is in front, before the hierarchy does.
struct SortKey {
    SortingLayer layer;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// The fields `sortingLayer` and `order`. One that is not given is that of the canvas above, or else "Default" and 0.
/// Set at run time, each has the draw order sort anew.
class Sorting {
public:
    bool IsGiven() const { return m_layer || m_order; }
    SortKey Over(SortKey a_inherited) const {
        return {m_layer.value_or(a_inherited.layer), m_order.value_or(a_inherited.order)};
    }

    void SetLayer(SortingLayer a_layer);
    void SetOrder(int a_order);

    void Describe(Fields& a_fields);

private:
    std::optional<SortingLayer> m_layer;
    std::optional<int> m_order;
};

}  // namespace Engine
