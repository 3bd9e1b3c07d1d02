/*
 * Plays one piece of a bunch that flies to a counter: `SetDistort` scatters and enlarges it, `Fly`
 * carries it over while it scales to its end size, and `Land` makes the counter punch, reports and
 * cleans up. The completion of a scale tween leads from each stage to the next, while the moves
 * run alongside.
 */
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXAsync.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr float kScatterTime = 0.35f;
constexpr float kGrowth = 1.5f;
constexpr Vec3 kPunch{0.1f};
constexpr float kPunchTime = 0.1f;
constexpr int kPunchVibrations = 10;

}  // namespace

ENGINE_COMPONENT(UIResVFXAsync);

void UIResVFXAsync::SetDistort(int a_index, Ref<SceneObject> a_dest, Ref<SceneObject> a_bunchGO,
                               std::function<void()> a_onCompleteAction) {
    m_destination = std::move(a_dest);
    m_bunch = std::move(a_bunchGO);
    m_onCompleteAction = std::move(a_onCompleteAction);
    // Stays out of sight until its delay is over, when the start of the move switches it on.
    Object().SetActive(false);

    // Staggers the bunch: index 0 sets out at once, index 3 after three times `SmallDelay`.
    const float delay = SmallDelay * static_cast<float>(a_index);
    const Vec2 scatter{Random::Range(-DistortRange.x, DistortRange.x), Random::Range(-DistortRange.y, DistortRange.y)};
    Tween::MoveLocal(*this, {Vec2{Object().LocalPosition()} + scatter, 0}, kScatterTime)
        .Ease(EEase::OutSine)
        .Delay(delay)
        .Unscaled(m_ignoreTimeScale)
        .Owner(*this)
        .OnStart([this] { Object().SetActive(true); });
    // Takes the x scale for all three axes, so a piece at 1 grows to 1.5.
    Tween::Scale(*this, Vec3{Object().LocalScale().x * kGrowth}, DistortDuration)
        .Ease(EEase::OutCirc)
        .Delay(delay)
        .Unscaled(m_ignoreTimeScale)
        .Owner(*this)
        .OnComplete([this] { Fly(); });
}

void UIResVFXAsync::Describe(Fields& a_fields) {
    a_fields.Optional("DistortRange", DistortRange);
    a_fields.Optional("EndScale", EndScale);
    a_fields.Optional("SmallDelay", SmallDelay);
    a_fields.Optional("DistortDuration", DistortDuration);
    a_fields.Optional("PathDuration", PathDuration);
    a_fields.Optional("MiddlePointOffset", MiddlePointOffset);
    a_fields.Optional("AudioSound", AudioSound);
    a_fields.Optional("m_ignoreTimeScale", m_ignoreTimeScale);
}

void UIResVFXAsync::Fly() {
    // Without a counter to fly to, it shrinks where it is and still cleans up.
    if (m_destination) {
        const Vec3 from = Object().Position();
        const Vec3 to = m_destination->Position();
        // The middle point is halfway plus the offset: from (0, 0, 0) to (10, 4, 0) it is (5, 2,
        // 0) before `MiddlePointOffset` bends the path.
        Tween::Path(*this, {from, (from + to) / 2.0f + MiddlePointOffset, to}, PathDuration)
            .Ease(EEase::Linear)
            .Unscaled(m_ignoreTimeScale);
    }
    // Lasts as long as the path, so that the piece lands as it arrives.
    Tween::Scale(*this, Vec3{EndScale}, PathDuration).Unscaled(m_ignoreTimeScale).Owner(*this).OnComplete([this] {
        Land();
    });
}

void UIResVFXAsync::Land() {
    if (m_destination) {
        // Pieces may land while the punch of the one before still runs. Stopping it and going back
        // to scale 1 keeps the counter from growing with each landing.
        Tween::Kill(*m_destination);
        m_destination->SetLocalScale(Vec3{1});
        Tween::PunchScale(*m_destination, kPunch, kPunchTime, kPunchVibrations, /*a_elasticity=*/1)
            .Unscaled(m_ignoreTimeScale);
    }
    // Called before the clean-up, while the piece and its bunch have not yet been given up.
    if (m_onCompleteAction) m_onCompleteAction();
    Audio::PlaySound(AudioSound);
    ExtensionMethods::CustomDestroy(Object());
    ExtensionMethods::CustomDestroy(m_bunch);
}

}  // namespace Tavrik
