/*
 * Starts one tween per call, towards the shown or the hidden state. `Show` switches the object on
 * before it animates, and `Hide` can switch it off once its tween completes.
 */
#include "toolkit/Scripts/UI/GeneralHelpers/UIShowHideElement.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UIShowHideElement);

Tween UIShowHideElement::Show(bool a_fromHidden) {
    // A hide still under way would go on pulling the object back, and could switch it off at its
    // end.
    Tween::Kill(Object());
    Object().SetActive(true);
    if (!bMove && !bScale) return {};
    if (bMove && a_fromHidden) Object().SetAnchoredPosition(HiddenPosition);
    return AnimateTo(ShownPosition, ShownScale);
}

Tween UIShowHideElement::Hide(bool a_fromShown) {
    if (!bMove && !bScale) return {};
    // Without `a_fromShown` the move sets out from wherever the object stands.
    if (bMove && a_fromShown) Object().SetAnchoredPosition(ShownPosition);
    return AnimateTo(HiddenPosition, HiddenScale).OnComplete([this] {
        if (DisableAfterHide) Object().SetActive(false);
    });
}

void UIShowHideElement::Describe(Fields& a_fields) {
    a_fields.Optional("bMove", bMove);
    a_fields.Optional("HiddenPosition", HiddenPosition);
    a_fields.Optional("ShownPosition", ShownPosition);
    a_fields.Optional("bScale", bScale);
    a_fields.Optional("HiddenScale", HiddenScale);
    a_fields.Optional("ShownScale", ShownScale);
    a_fields.Optional("Duration", Duration);
    a_fields.Optional("Delay", Delay);
    a_fields.Optional("Ease", Ease);
    a_fields.Optional("DisableAfterHide", DisableAfterHide);
}

Tween UIShowHideElement::AnimateTo(Vec2 a_position, Vec3 a_scale) {
    // When both flags are set the move wins, and the scale stays as it is.
    Tween tween = bMove ? Tween::MoveAnchored(*this, a_position, Duration) : Tween::Scale(*this, a_scale, Duration);
    return tween.Ease(Ease).Delay(Delay).Unscaled();
}

}  // namespace Tavrik
