/*
 * Places the arranged children one after another along `m_direction` and aligns or stretches them
 * on the other axis. `Apply` handles one axis per call. Along the line it works in two passes:
 * `TotalDemand` adds up what the children ask for, then `ArrangeAlong` asks each child again and
 * deals out the spare room by weight. `ChildrenLength` reports the same demands without moving
 * anything.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {

// An enabled fitter decides where it has a length for this axis. Otherwise the child's present
// size counts.
float NaturalLength(const SceneObject& a_child, EAxis a_axis) {
    const auto* fitter = a_child.Get<ContentFitter>();
    const std::optional<float> fitted = fitter && fitter->IsEnabled() ? fitter->FittedLength(a_axis) : std::nullopt;
    return fitted.value_or(a_child.Size()[a_axis]);
}

}  // namespace

ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);

void LineLayout::Apply(EAxis a_axis) {
    if (a_axis == m_direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(a_axis);
    }
}

void LineLayout::Describe(Fields& a_fields) {
    LayoutGroup::Describe(a_fields);
    a_fields.Optional("spacing", m_spacing);
    a_fields.Optional("expand", m_expand);
    a_fields.Optional("stretch", m_stretch);
}

float LineLayout::ChildrenLength(EAxis a_axis) const {
    if (a_axis == m_direction) return TotalDemand().length;
    float longest = 0;
    ForEachChild([&](const SceneObject& a_child, const LayoutElement*) {
        longest = std::max(longest, NaturalLength(a_child, a_axis));
    });
    return longest;
}

LineLayout::Demand LineLayout::ChildDemand(const SceneObject& a_child, const LayoutElement* a_element) const {
    const float usualWeight = m_expand ? 1 : 0;
    // The element's own weight goes before `expand`, so a child with a weight of 0 keeps its size
    // even in an expanding line.
    const float weight = a_element ? a_element->Flexible().value_or(usualWeight) : usualWeight;
    // A child that grows has its size from the last rebuild, so that size says nothing about it.
    if (weight > 0) return {0, weight};
    return {NaturalLength(a_child, m_direction), 0};
}

LineLayout::Demand LineLayout::TotalDemand() const {
    Demand total;
    // The gap is still 0 at the first child, so spacing falls only between children: three of 100
    // with a spacing of 10 ask for 320.
    float gap = 0;
    ForEachChild([&](const SceneObject& a_child, const LayoutElement* a_element) {
        const Demand demand = ChildDemand(a_child, a_element);
        total.length += gap + demand.length;
        total.weight += demand.weight;
        gap = m_spacing;
    });
    return total;
}

void LineLayout::ArrangeAlong() const {
    const Demand total = TotalDemand();
    // With a room of 500 and a demand of 320, 180 are spare. A line that is already too long has
    // nothing to spare, and its growing children get a length of 0. Without any weight the room
    // stays empty and `align` places the line in it as one block.
    const float spare = total.weight > 0 ? std::max(0.0f, Room(m_direction) - total.length) : 0;
    float start = AlignedStart(m_direction, total.length + spare);
    ForEachChild([&](SceneObject& a_child, const LayoutElement* a_element) {
        const Demand demand = ChildDemand(a_child, a_element);
        // Weights of 1 and 2 share a spare 180 as 60 and 120. The total cannot be 0 here, as it
        // contains this child's positive weight.
        const float length = demand.length + (demand.weight > 0 ? spare * demand.weight / total.weight : 0);
        Place(a_child, m_direction, start, length);
        start += length + m_spacing;
    });
}

void LineLayout::ArrangeAcross(EAxis a_axis) const {
    ForEachChild([&](SceneObject& a_child, const LayoutElement*) {
        // A stretched child begins where the room begins, whatever the alignment, because its
        // length is the whole room.
        const float length = m_stretch ? Room(a_axis) : NaturalLength(a_child, a_axis);
        Place(a_child, a_axis, AlignedStart(a_axis, length), length);
    });
}

}  // namespace Engine
