#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows a value from 0 to a maximum as the width of a fill. It takes no touches.
///
/// Fields: `fill`, `value` (0), `maxValue` (1). Give the fill the rectangle of a full bar, stretched across its parent
/// with any insets; the slider moves its right anchor. It is hidden at 0, and otherwise at least as wide as it is high,
/// so that its round ends keep their shape.
class Slider final : public Component {
public:
    float Value() const { return m_value; }
    /// Clamped to the range.
    void SetValue(float a_value);
    void SetMaxValue(float a_maxValue);

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void PlaceFill();

    Ref<SceneObject> m_fill;
    float m_value = 0;
    float m_maxValue = 1;
};

}  // namespace Engine
