/*
 * Notes the object's size delta when enabled and restores it when disabled, unless the layout was
 * told to ignore the object and so left its size alone.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& a_fields) {
    a_fields.Optional("flexible", m_flexible);
    a_fields.Optional("ignore", m_ignore);
}

void LayoutElement::OnEnable() {
    m_ownSizeDelta = Object().SizeDelta();
}

void LayoutElement::OnDisable() {
    if (!m_ignore) Object().SetSizeDelta(m_ownSizeDelta);
}

}  // namespace Engine
