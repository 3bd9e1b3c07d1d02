/*
 * Resolves sorting layer names against the project's list and keeps an optional layer and order.
 * The setters have DrawOrder sort anew when a value changes; Describe only declares the fields.
 */
#include "engine/render/Sorting.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/Project.h"
#include "engine/render/DrawOrder.h"

namespace Engine {

std::optional<SortingLayer> SortingLayer::Named(std::string_view a_name) {
    const std::optional<int> index = Project::Get().FindSortingLayer(a_name);
    if (!index) return std::nullopt;
    return SortingLayer{*index};
}

SortingLayer SortingLayer::Default() {
    // A project without a "Default" layer falls back to index 0, the backmost.
    return Named("Default").value_or(SortingLayer{});
}

bool ReadData(const DataNode& a_node, SortingLayer& o_layer) {
    std::string name;
    if (!ReadData(a_node, name)) return false;
    const std::optional<SortingLayer> layer = SortingLayer::Named(name);
    // An unknown name leaves o_layer as it was.
    if (layer) o_layer = *layer;
    return layer || a_node.Fail("there is no sorting layer \"" + name + "\"");
}

void Sorting::SetLayer(SortingLayer a_layer) {
    if (std::exchange(m_layer, a_layer) != a_layer) DrawOrder::Reorder();
}

void Sorting::SetOrder(int a_order) {
    // An order that is not set differs from any number, so a first SetOrder(0) sorts anew too: the
    // inherited order may have been 5.
    if (std::exchange(m_order, a_order) != a_order) DrawOrder::Reorder();
}

void Sorting::Describe(Fields& a_fields) {
    a_fields.Optional("sortingLayer", m_layer);
    a_fields.Optional("order", m_order);
}

}  // namespace Engine
