/*
 * Guards a panel's buttons with a single state, the interactable flag of its inner group. Both
 * advert calls clear it first; only a rewarded advert that fails or cannot be shown sets it again.
 */
#include "game/Scripts/UI/UIPanels/OfferPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"

namespace Quelbor {

void OfferPanel::ShowRewarded(const std::string& a_placement, std::function<void(bool)> a_onFinish) {
    SetAnswering(false);
    const auto onFinish = [this, callback = std::move(a_onFinish)](bool a_success) {
        // Set before the callback, which can therefore still settle the panel itself.
        SetAnswering(!a_success);
        callback(a_success);
    };
    if (!GameInstance::ShowRewardedWithSubstitution(Object(), onFinish, a_placement)) SetAnswering(true);
}

void OfferPanel::SettleAfterInter(const std::function<void()>& a_goOn) {
    Settle();
    // The action is captured by copy, because the advert's answer may come after this call has
    // returned.
    if (!GameInstance::TryShowInter(Object(), [a_goOn](bool) { a_goOn(); }, Constants::Placements::INTER)) a_goOn();
}

bool OfferPanel::IsAnswering() const {
    return InnerCGroup->Interactable();
}

void OfferPanel::SetAnswering(bool a_answering) {
    InnerCGroup->SetInteractable(a_answering);
}

}  // namespace Quelbor
