/*
 * Keeps the animator off after each enable and switches it on after a random pause of two to four
 * seconds, by a delayed call that a disable cancels.
 */
#include "game/Scripts/Gameplay/Pickup_Face.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kShortestPause = 2;
constexpr float kLongestPause = 4;

}  // namespace

ENGINE_COMPONENT(Pickup_Face);

void Pickup_Face::OnEnable() {
    if (!m_animator) m_animator = Object().Get<Animator>();
    m_animator->SetEnabled(false);
    const float pause = Random::Range(kShortestPause, kLongestPause);
    m_delayedCallTween = Tween::DelayedCall(*this, pause, [this] { m_animator->SetEnabled(true); }).Unscaled();
}

void Pickup_Face::OnDisable() {
    // A call still pending would otherwise switch the animator on again after the disable.
    m_delayedCallTween.Kill();
    m_animator->SetEnabled(false);
}

void Pickup_Face::Describe(Fields& a_fields) {
    a_fields.Optional("m_animator", m_animator);
}

}  // namespace Quelbor
