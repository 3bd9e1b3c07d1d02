/*
 * Drives the show and the close of a window by one fade, whose end calls the finish hook. A show
 * runs from `OnShowStart` through `Enter` and `FadeTo` to `OnShowFinish`, a close from
 * `OnCloseStart` through `FadeTo` to `OnCloseFinish`.
 */
#include "toolkit/Scripts/UI/Panels/BigPanel.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(BigPanel);

void BigPanel::Describe(Fields& a_fields) {
    // Unless the template names others: the group on the panel's own object, and the parts named as in a dialog.
    if (!CGroup) CGroup = Object().Get<CanvasGroup>();
    FindPart(Object(), "Background", Background);
    FindPart(Object(), "CloseButton", CloseButton);
    a_fields.Optional("CGroup", CGroup);
    a_fields.Optional("Background", Background);
    a_fields.Optional("CloseButton", CloseButton);
    a_fields.Optional("DeleteOnClose", DeleteOnClose);
}

void BigPanel::OnStart() {
    if (CloseButton) CloseButton->e_onClick.Subscribe(*this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
    Object().SetActive(true);
    if (CGroup) {
        // Set before the wait in `Enter`, so that the window's first frame is already transparent.
        CGroup->SetAlpha(0);
        CGroup->SetBlocksTouches(false);
    }
    Enter([this] { FadeTo(1, &BigPanel::OnShowFinish); });
}

void BigPanel::OnShowFinish() {
    if (CGroup) CGroup->SetBlocksTouches(true);
    // Clears the showing flag, without which `Show` and `Close` would be dropped from then on.
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    FadeTo(0, &BigPanel::OnCloseFinish);
    Panel::OnCloseStart();
}

void BigPanel::FadeTo(float a_alpha, void (BigPanel::*a_finish)()) {
    constexpr float kFadeTime = 0.4f;
    // The hooks are virtual, so the call through the pointer reaches a subclass's override.
    const auto finish = [this, a_finish] { std::invoke(a_finish, *this); };
    if (!CGroup) {
        // The finish hook has to come without a group too, or the panel would count as showing or
        // closing for good.
        Tween::DelayedCall(*this, kFadeTime, finish);
        return;
    }
    CGroup->SetBlocksTouches(false);
    Tween::Fade(*CGroup, a_alpha, kFadeTime).Owner(*this).OnComplete(finish);
}

}  // namespace Tavrik
