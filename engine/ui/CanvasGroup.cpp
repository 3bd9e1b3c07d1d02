/*
 * Folds its values into the draw state it is handed, so alphas multiply (0.5 and 0.5 give 0.25)
 * and a switch once false stays false through further groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Affect(DrawState& o_state) const {
    o_state.alpha *= glm::clamp(m_alpha, 0.0f, 1.0f);
    o_state.blocksTouches &= m_blocksTouches;
    o_state.interactable &= m_interactable;
}

void CanvasGroup::Describe(Fields& a_fields) {
    a_fields.Optional("alpha", m_alpha);
    a_fields.Optional("blocksTouches", m_blocksTouches);
    a_fields.Optional("interactable", m_interactable);
}

}  // namespace Engine
