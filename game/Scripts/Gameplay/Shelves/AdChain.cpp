/*
 * Holds one shelf blocked and counts merge events down until the chain breaks. BeginPlay shows the
 * chain, subscribes and blocks the shelf; the last merge needed leads through OnMerge to
 * DisableChain, which unblocks it.
 */
#include "game/Scripts/Gameplay/Shelves/AdChain.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/UI/GameUI/UIAdChainButton.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(AdChain);

void AdChain::BeginPlay(Shelf& a_shelf) {
    Object().SetActive(true);
    m_shelf = a_shelf;
    MergeGameMode::Instance()->e_onMergeEvent.Subscribe(*this, &AdChain::OnMerge);
    m_adChainButton->UpdateAmount(m_amount);
    m_shelf->BlockAll(true);
}

void AdChain::DisableChain() {
    Object().SetActive(false);
    if (m_breakEffect) m_breakEffect->SetActive(true);
    // Null until BeginPlay has run, so a chain that never locked a shelf can be disabled too.
    if (m_shelf) m_shelf->BlockAll(false);
}

void AdChain::OnDisable() {
    if (MergeGameMode* gameMode = MergeGameMode::Instance()) gameMode->e_onMergeEvent.Unsubscribe(*this);
}

void AdChain::OnMerge() {
    // From the default 4, three merges show 3, 2 and 1, and the fourth breaks the chain.
    if (--m_amount <= 0) {
        DisableChain();
        return;
    }
    m_adChainButton->UpdateAmount(m_amount);
    m_adChainButton->Animate();
}

void AdChain::Describe(Fields& a_fields) {
    a_fields.Required("m_adChainButton", m_adChainButton);
    a_fields.Optional("m_breakEffect", m_breakEffect);
    a_fields.Optional("m_amount", m_amount);
}

}  // namespace Quelbor
