#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// While it is enabled, tells the row or column above how large its object wants to be.
///
/// Fields: `preferredWidth`, `preferredHeight` (in place of the object's own size), `flexible` (its weight when the
/// spare length is shared), `ignore` (the layout, also a grid, leaves the object alone).
class LayoutElement final : public Component {
public:
    std::optional<float> Preferred(EAxis a_axis) const {
        return a_axis == kAxisX ? m_preferredWidth : m_preferredHeight;
    }
    std::optional<float> Flexible() const { return m_flexible; }
    bool IsIgnored() const { return m_ignore; }

    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> m_preferredWidth;
    std::optional<float> m_preferredHeight;
    std::optional<float> m_flexible;
    bool m_ignore = false;
    Vec2 m_ownSizeDelta{0};  ///< What the object goes back to.
};

}  // namespace Engine
