#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// A field of the bar below the win panel's swinging marker. It shows its factor, "x4", on its label.
///
/// Fields: `factor`, `reach` (how far from the bar's middle the marker points at this field's factor, unless a
/// field that reaches less also covers it).
class UIMultiplierField final : public Engine::Component {
public:
    int Factor() const { return m_factor; }
    float Reach() const { return m_reach; }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;

    int m_factor = 0;
    float m_reach = 0;
};

}  // namespace Quelbor
