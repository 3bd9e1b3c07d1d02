/*
 * Keeps a value between 0 and a maximum and shows it through the fill's horizontal anchors. Every
 * change ends in `PlaceFill`, which also runs each frame to follow the bar's size.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_COMPONENT(Slider);

void Slider::SetValue(float a_value) {
    m_value = a_value > 0 ? std::min(a_value, m_maxValue) : 0;  // Not a number counts as 0.
    PlaceFill();
}

void Slider::SetMaxValue(float a_maxValue) {
    m_maxValue = std::max(0.0f, a_maxValue);
    // A lower maximum cuts the value too. Raising it again does not bring the old value back.
    SetValue(m_value);
}

void Slider::Describe(Fields& a_fields) {
    a_fields.Required("fill", m_fill);
    a_fields.Optional("value", m_value);
    a_fields.Optional("maxValue", m_maxValue);
}

void Slider::OnEnable() {
    // `Describe` writes the fields unchecked, so they are brought into the range here.
    SetValue(m_value);
}

void Slider::OnLateUpdate() {
    PlaceFill();  // The bar may have changed its size.
}

void Slider::PlaceFill() {
    if (!m_fill || !m_fill->Parent()) return;
    m_fill->SetActive(m_value > 0);
    const float track = m_fill->Parent()->Size().x;
    if (m_value <= 0 || track <= 0) return;

    // For a stretched fill the size delta is negative by the sum of both insets.
    const float insets = -m_fill->SizeDelta().x;
    const float full = track - insets;
    // A small value still gets the fill's height as its width, but never more than the full bar.
    const float width = std::max(full * m_value / m_maxValue, std::min(m_fill->Size().y, full));
    Rect anchors = m_fill->Anchors();
    anchors.min.x = 0;
    // The insets are added because the size delta takes them off again. With a track of 210,
    // insets of 10 and half the value, the width is 100 and the anchor 110 / 210.
    anchors.max.x = (width + insets) / track;
    m_fill->SetAnchors(anchors);
}

}  // namespace Engine
