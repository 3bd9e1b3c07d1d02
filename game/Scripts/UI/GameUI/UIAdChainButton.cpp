/*
 * Shows the count on a chained shelf's button and offers an advert on a click. The chain comes off
 * only in the advert's callback, and only when that reports success.
 */
#include "game/Scripts/UI/GameUI/UIAdChainButton.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/AdChain.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborStatics.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIAdChainButton);

void UIAdChainButton::UpdateAmount(int a_amount) {
    m_amountText->SetText(std::to_string(a_amount));
    // The camera is taken from the mode at the first update that finds none, and later updates
    // keep it.
    if (!m_canvas->GetCamera()) m_canvas->SetCamera(MergeGameMode::Instance()->camera.Get());
}

void UIAdChainButton::Animate() {
    QuelborStatics::DoDefaultPunchScale(*m_textFrame);
}

void UIAdChainButton::Describe(Fields& a_fields) {
    UIButtonClick::Describe(a_fields);
    a_fields.Required("m_amountText", m_amountText);
    a_fields.Required("m_textFrame", m_textFrame);
    a_fields.Required("m_adChain", m_adChain);
    a_fields.Required("m_canvas", m_canvas);
}

void UIAdChainButton::OnButtonClick() {
    // Captures the chain and not this button, and tests it again, since the chain may be gone by
    // the time the advert ends.
    const auto onResult = [chain = m_adChain](bool a_success) {
        if (a_success && chain) chain->DisableChain();
    };
    GameInstance::ShowRewardedWithSubstitution(Object(), onResult, Constants::Placements::AD_CHAIN);
}

}  // namespace Quelbor
