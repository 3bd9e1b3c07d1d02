/*
 * Shows or hides the hint for one boost view, switching the bubble and that view's animation
 * together.
 */
#include "game/Scripts/UI/GameUI/UIGameHint.h"

#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/GameUI/UIBoostView.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIGameHint);

void UIGameHint::Show(UIBoostView& a_view, bool a_toShow) {
    const bool shown = a_toShow && a_view.BoostData();
    m_hintGO->SetActive(shown);
    a_view.AnimateHint(shown);
    // Past this point the boost data is known to be there, so it can be dereferenced.
    if (!shown) return;

    m_hintText->SetText(QuelborStatics::BoostDescription(*a_view.BoostData()));
    // Only x is taken from the button; the tail keeps its own height and depth.
    Vec3 tail = m_tail->Position();
    tail.x = a_view.Object().Position().x;
    m_tail->SetPosition(tail);
}

void UIGameHint::Describe(Fields& a_fields) {
    a_fields.Required("m_hintGO", m_hintGO);
    a_fields.Required("m_hintText", m_hintText);
    a_fields.Required("m_tail", m_tail);
}

}  // namespace Quelbor
