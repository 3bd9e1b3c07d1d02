/*
 * Holds the arithmetic that arranging groups share: the room within the padding, the aligned
 * start, and the placing of one child on one axis. Derived groups supply ChildrenLength and give
 * Place a start counted from the left or from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {

enum ESide : int { kLeft, kBottom, kRight, kTop };

}  // namespace

float LayoutGroup::PreferredLength(EAxis a_axis) const {
    return ChildrenLength(a_axis) + Padding(a_axis);
}

void LayoutGroup::Describe(Fields& a_fields) {
    a_fields.Optional("padding", m_padding);
    a_fields.Optional("align", m_align);
}

float LayoutGroup::Room(EAxis a_axis) const {
    return Object().Size()[a_axis] - Padding(a_axis);
}

float LayoutGroup::AlignedStart(EAxis a_axis, float a_length) const {
    constexpr int kPerRow = 3;
    const int align = static_cast<int>(m_align);
    // Alignments count row by row, three to a row: 5 is column 2 and row 1, so all of the spare
    // length goes before the children on x and half of it on y.
    const int halves = a_axis == kAxisX ? align % kPerRow : align / kPerRow;
    // Children longer than the room make this negative, so centred ones stick out equally at both
    // ends.
    return (Room(a_axis) - a_length) * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(SceneObject& a_child, EAxis a_axis, float a_start, float a_length) const {
    Layout::SetLength(a_child, a_axis, a_length);
    const Rect rect = Object().LocalRect();
    // Starts on y run downwards while coordinates grow upwards: a top of 100, padding 10, start 20
    // and length 30 give a low edge of 40.
    const float lowEdge =
        a_axis == kAxisX ? rect.min.x + m_padding[kLeft] + a_start : rect.max.y - m_padding[kTop] - a_start - a_length;
    Vec3 position = a_child.LocalPosition();
    // The position is that of the pivot: 0.5 of a length of 30 puts it 15 above a low edge of 40,
    // at 55.
    const float wanted = lowEdge + a_child.Pivot()[a_axis] * a_length;
    if (std::abs(wanted - position[a_axis]) < Layout::kRoundingNoise) return;
    position[a_axis] = wanted;
    a_child.SetLocalPosition(position);
}

bool LayoutGroup::IsArranged(const SceneObject& a_child, const LayoutElement*& o_element) {
    // Leaves o_element untouched, so callers may read it only after true.
    if (!a_child.IsActiveSelf()) return false;
    const auto* element = a_child.Get<LayoutElement>();
    // A disabled element counts as none, so its ignore switch has no effect.
    o_element = element && element->IsEnabled() ? element : nullptr;
    return !o_element || !o_element->IsIgnored();
}

float LayoutGroup::Padding(EAxis a_axis) const {
    return a_axis == kAxisX ? m_padding[kLeft] + m_padding[kRight] : m_padding[kBottom] + m_padding[kTop];
}

}  // namespace Engine
