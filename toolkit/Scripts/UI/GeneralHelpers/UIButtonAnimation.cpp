/*
 * Scales an element while it is pressed and back when it is released or the pointer leaves.
 * `_isDown` links the pointer events, and the animations go through `Play`, which keeps one tween
 * at a time.
 */
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonAnimation.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr float kOvershootShare = 0.6f;  ///< Of the release's time.
constexpr float kLeaveTime = 0.1f;
constexpr float kSameScale = 1e-5f;

}  // namespace

ENGINE_COMPONENT(UIButtonAnimation);

void UIButtonAnimation::RunDownAnimation(Vec3 a_scale) {
    Play(Tween::Scale(Scaled(), a_scale, pressDurationSec).Unscaled());
}

// With `releaseDurationSec` at 0.2, scaling up takes 0.12 s to overshoot and 0.08 s to settle.
// Without the overshoot only the 0.08 s part runs.
void UIButtonAnimation::RunUpAnimation(bool a_scaleUp, Vec3 a_scale) {
    Tween release = Tween::Sequence(Scaled()).Unscaled();
    if (a_scaleUp) {
        release.Append(Tween::Scale(Scaled(), a_scale * releaseScalePerc, releaseDurationSec * kOvershootShare));
    }
    Play(release.Append(Tween::Scale(Scaled(), a_scale, releaseDurationSec * (1 - kOvershootShare))));
}

void UIButtonAnimation::Describe(Fields& a_fields) {
    a_fields.Optional("pressScalePerc", pressScalePerc);
    a_fields.Optional("pressDurationSec", pressDurationSec);
    a_fields.Optional("releaseScalePerc", releaseScalePerc);
    a_fields.Optional("releaseDurationSec", releaseDurationSec);
    a_fields.Optional("bSetStartScale", bSetStartScale);
    a_fields.Optional("startScale", startScale);
    a_fields.Optional("transformToScale", transformToScale);
    a_fields.Optional("isScaleUp", isScaleUp);
}

void UIButtonAnimation::OnCreate() {
    // Read at creation, before a press can change the scale.
    _startScale = bSetStartScale ? startScale : Scaled().LocalScale();
}

void UIButtonAnimation::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    PointerDown();
}

void UIButtonAnimation::OnPointerUp(const PointerEvent&) {
    // Clears the press as it tests it, so a release after `OnPointerExit` has ended the press does
    // nothing.
    if (std::exchange(_isDown, false)) PointerUp();
}

void UIButtonAnimation::OnPointerExit(const PointerEvent& a_event) {
    const bool atRest = glm::distance(Vec2{Scaled().LocalScale()}, Vec2{_startScale}) < kSameScale;
    // A drag keeps the press alive, so its release still counts.
    if (a_event.dragging || !_isDown || atRest) return;
    _isDown = false;
    Play(Tween::Scale(Scaled(), _startScale, kLeaveTime));
}

void UIButtonAnimation::Play(Tween a_tween) {
    // The old tween has to stop first, or both would set the same scale.
    _currentTween.Kill();
    _currentTween = std::move(a_tween);
}

}  // namespace Tavrik
