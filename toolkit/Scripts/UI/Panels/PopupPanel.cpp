/*
 * Animates a pop-up in two parts, the window's scale and the background's alpha, and lets one of
 * them finish each phase. The punch of the window ends a show, and the fade of the background ends
 * a close. Where that part is absent, a delayed call of the same length takes its place, so that
 * the flags in `Panel` are still cleared.
 */
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr float kDimTime = 0.3f;
constexpr float kEntranceTime = 0.5f;
constexpr Vec3 kEntrancePunch{0.2f, 0.2f, 0};
constexpr int kEntranceVibrations = 3;
constexpr float kShrinkTime = 0.4f;
// Longer than the shrink: the window is gone after 0.4 seconds, and the close finishes at 0.6.
constexpr float kUndimTime = 0.6f;

}  // namespace

ENGINE_COMPONENT(PopupPanel);

void PopupPanel::Describe(Fields& a_fields) {
    // Each part is found by the name that `Widgets/Dialog` and `Widgets/Popup` give it, unless the template names
    // another.
    FindPart(Object(), "Inner", InnerCGroup);
    FindPart(Object(), "Window", ScalableRect);
    FindPart(Object(), "Background", Background);
    FindPart(Object(), "CloseButton", CloseButton);
    a_fields.Optional("InnerCGroup", InnerCGroup);
    a_fields.Optional("ScalableRect", ScalableRect);
    a_fields.Optional("Background", Background);
    a_fields.Optional("CloseButton", CloseButton);
    a_fields.Optional("DeleteOnClose", DeleteOnClose);
    a_fields.Optional("BackgroundAlpha", BackgroundAlpha);
}

void PopupPanel::OnStart() {
    if (CloseButton) CloseButton->e_onClick.Subscribe(*this, &PopupPanel::Close);
}

void PopupPanel::OnShowStart() {
    Object().SetActive(true);
    if (InnerCGroup) InnerCGroup->SetBlocksTouches(false);
    if (Background) Background->SetAlpha(0);
    // A pop-up that was closed and kept still has the zero scale of its shrink. The punch swings
    // around the scale that it starts from, so the window would stay invisible.
    if (ScalableRect) ScalableRect->SetLocalScale(Vec3{1});
    Enter([this] {
        // Nothing waits for this fade: it takes 0.3 seconds, and the punch that finishes the show
        // takes 0.5.
        if (Background) Tween::Fade(*Background, BackgroundAlpha, kDimTime).Unscaled();
        if (ScalableRect) {
            Tween::PunchScale(*ScalableRect, kEntrancePunch, kEntranceTime, kEntranceVibrations, /*a_elasticity=*/1)
                .Unscaled()
                .Owner(*this)
                .OnComplete([this] { OnShowFinish(); });
        } else {
            Tween::DelayedCall(*this, kEntranceTime, [this] { OnShowFinish(); }).Unscaled();
        }
    });
}

void PopupPanel::OnShowFinish() {
    if (InnerCGroup) InnerCGroup->SetBlocksTouches(true);
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
    if (InnerCGroup) InnerCGroup->SetBlocksTouches(false);
    // A tween still at work on the window's scale would compete with the shrink below.
    if (ScalableRect) Tween::Kill(*ScalableRect);
    if (Background) {
        Tween::Fade(*Background, 0, kUndimTime).Unscaled().Owner(*this).OnComplete([this] { OnCloseFinish(); });
    } else {
        Tween::DelayedCall(*this, kUndimTime, [this] { OnCloseFinish(); }).Unscaled();
    }
    // `InBack` first swells the window a little, then shrinks it.
    if (ScalableRect) Tween::Scale(*ScalableRect, {0, 0, 1}, kShrinkTime).Ease(EEase::InBack).Unscaled();
    Panel::OnCloseStart();
}

void PopupPanel::OnCloseFinish() {
    // Comes before the object is given up, so that the close-finish callback still gets a whole
    // window.
    Panel::OnCloseFinish();
    if (DeleteOnClose) {
        PoolExtensionMethods::ADestroy(Object());
    } else {
        // A kept pop-up can be shown again, as `OnShowStart` switches its object back on.
        Object().SetActive(false);
    }
}

}  // namespace Tavrik
