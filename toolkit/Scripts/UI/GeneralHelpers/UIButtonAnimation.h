#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace Tavrik {

/// Makes a button give way under the finger and spring back, also while the game is paused.
class UIButtonAnimation : public Engine::Component, public Engine::PointerHandler {
public:
    /// Replaces the scale at which the button rests.
    void SetStartScale(Engine::Vec3 a_scale) { _startScale = a_scale; }
    void RunDownAnimation(Engine::Vec3 a_scale);
    /// Returns to the scale, by way of a slightly larger one when `a_scaleUp`.
    void RunUpAnimation(bool a_scaleUp, Engine::Vec3 a_scale);

    void Describe(Engine::Fields& a_fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { _currentTween.Kill(); }
    void OnPointerDown(const Engine::PointerEvent& a_event) override;
    void OnPointerUp(const Engine::PointerEvent& a_event) override;
    void OnPointerExit(const Engine::PointerEvent& a_event) override;

    virtual void PointerDown() { RunDownAnimation(_startScale * pressScalePerc); }
    virtual void PointerUp() { RunUpAnimation(isScaleUp, _startScale); }

private:
    Engine::SceneObject& Scaled() const { return transformToScale ? *transformToScale : Object(); }
    void Play(Engine::Tween a_tween);

    float pressScalePerc = 0.95f;
    float pressDurationSec = 0.2f;
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    bool bSetStartScale = false;  ///< Rests at `startScale`, not at the scale that it is created with.
    Engine::Vec3 startScale{0};
    Engine::Ref<Engine::SceneObject> transformToScale;  ///< None is its own object.
    bool isScaleUp = true;

    Engine::Vec3 _startScale{1};
    Engine::Tween _currentTween;
    bool _isDown = false;
};

}  // namespace Tavrik
