#pragma once

#include "engine/render/AlphaHolder.h"
#include "engine/render/DrawNode.h"

namespace Engine {

/// Fades, or shuts off from touches, all that is below it. Fields: `alpha` (1), `blocksTouches`, `interactable` (true).
class CanvasGroup final : public DrawNode, public AlphaHolder {
public:
    /// When false, touches go through to whatever is behind.
    bool BlocksTouches() const { return m_blocksTouches; }
    void SetBlocksTouches(bool a_blocks) { m_blocksTouches = a_blocks; }
    /// When false, its controls still catch touches but do not answer them.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool a_interactable) { m_interactable = a_interactable; }

    void Affect(DrawState& o_state) const override;
    void Describe(Fields& a_fields) override;

private:
    bool m_blocksTouches = true;
    bool m_interactable = true;
};

}  // namespace Engine
