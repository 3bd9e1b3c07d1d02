/*
 * Sets the chosen sides of its object to the length that a layout group on it asks for, or a label
 * when there is no group.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

ENGINE_COMPONENT(ContentFitter);

std::optional<float> ContentFitter::FittedLength(EAxis a_axis) const {
    if (!(a_axis == kAxisX ? m_width : m_height)) return std::nullopt;
    if (const auto* group = Object().Get<LayoutGroup>()) return group->PreferredLength(a_axis);
    // A label measures itself at the object's present width, so a wrapped height is right only
    // once the width has been applied.
    if (auto* label = Object().Get<Label>()) return label->PreferredSize()[a_axis];
    return std::nullopt;
}

void ContentFitter::Apply(EAxis a_axis) {
    if (const std::optional<float> length = FittedLength(a_axis)) Layout::SetLength(Object(), a_axis, *length);
}

void ContentFitter::Describe(Fields& a_fields) {
    a_fields.Optional("width", m_width);
    a_fields.Optional("height", m_height);
}

}  // namespace Engine
