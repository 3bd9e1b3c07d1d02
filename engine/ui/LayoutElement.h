#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// While it is enabled, tells the row or column above how large its object wants to be.
///
/// Fields: `flexible` (its weight when the spare length is shared), `ignore` (the layout, also a grid, leaves it
/// alone).
class LayoutElement final : public Component {
public:
    std::optional<float> Flexible() const { return m_flexible; }
    bool IsIgnored() const { return m_ignore; }

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> m_flexible;
    bool m_ignore = false;
    Vec2 m_ownSizeDelta{0};  ///< What the object goes back to.
};

}  // namespace Engine
