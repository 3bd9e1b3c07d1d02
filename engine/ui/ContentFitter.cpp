#include "engine/ui/ContentFitter.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

ENGINE_COMPONENT(ContentFitter);

std::optional<float> ContentFitter::FittedLength(EAxis a_axis) const {
    if (!(a_axis == kAxisX ? m_width : m_height)) return std::nullopt;
    const std::optional<float> length = ContentLength(a_axis);
    return length && m_maxWidth && a_axis == kAxisX ? std::min(*length, *m_maxWidth) : length;
}

void ContentFitter::Apply(EAxis a_axis) {
    if (const std::optional<float> length = FittedLength(a_axis)) Layout::SetLength(Object(), a_axis, *length);
}

void ContentFitter::Describe(Fields& a_fields) {
    a_fields.Optional("width", m_width);
    a_fields.Optional("height", m_height);
    a_fields.Optional("maxWidth", m_maxWidth);
}

std::optional<float> ContentFitter::ContentLength(EAxis a_axis) const {
    if (const auto* group = Object().Get<LayoutGroup>()) return group->PreferredLength(a_axis);
    if (auto* label = Object().Get<Label>()) return label->PreferredSize()[a_axis];
    return std::nullopt;
}

}  // namespace Engine
