/*
 * Explains a new start boost with a highlighted copy of its toggle, a description and an arrow.
 * Show with an item stores that item, and Close later hands it to the level, so the item must be
 * set before the window closes.
 */
#include "game/Scripts/UI/UIPanels/UITutorNewBoostPanel.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UIMiniBoostButton.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kBoostDelay = 0.75f;

}  // namespace

ENGINE_COMPONENT(UITutorNewBoostPanel);

void UITutorNewBoostPanel::Show(const Item& a_item, UIMiniBoostButton* /*a_button*/, int a_xPos) {
    m_item = a_item;
    m_fakeBoostButton->SetImage(m_item.id);
    m_fakeBoostButton->SetChosen(true);
    m_descText->SetText(QuelborStatics::BoostDescription(m_item));
    // Moves the arrow sideways to the toggle and keeps its height from the template.
    m_arrow->SetLocalPosition({a_xPos, m_arrow->LocalPosition().y, 0});
    Show();
}

void UITutorNewBoostPanel::Close() {
    Settle();
    // Closing needs a running level, because the instance is dereferenced without a check.
    MergeGameMode& mode = *MergeGameMode::Instance();
    mode.GetUI().ClosePanel<UIStartGamePanel>();
    mode.ImplementBoost(m_item, kBoostDelay);
}

void UITutorNewBoostPanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Required("m_fakeBoostButton", m_fakeBoostButton);
    a_fields.Required("m_descText", m_descText);
    a_fields.Required("m_arrow", m_arrow);
}

}  // namespace Quelbor
