/*
 * Rocks a wand for as long as the visual is enabled, and draws a beam from its tip to each target
 * on request. The beams are clones of a template and gather until the visual is disabled, which
 * destroys them.
 */
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Wand.h"

#include "engine/assets/Fields.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/General/Constants.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr Vec3 kWandTip{0.4f, -1.44f, 0};
constexpr Vec3 kAimAboveFoot{0, 0.5f, 0};
constexpr Vec3 kRockDegrees{0, 0, 20};
constexpr float kRockSeconds = 0.5f;
constexpr int kLastingChildren = 2;

}  // namespace

ENGINE_COMPONENT(BoostVisualVFX_Wand);

void BoostVisualVFX_Wand::CreateLineTo(SceneObject& a_dest) {
    SceneObject& beam = m_rendererGO->Clone(m_rendererGO->Parent());
    // The end points are taken once, so a beam does not follow a target that moves later.
    beam.Get<LineRenderer>()->SetPoints({kWandTip, a_dest.Position() + kAimAboveFoot});
    beam.SetActive(true);
    // The burst belongs to the target from here on, so disabling the wand does not remove it.
    if (SceneObject* burst = SpawnEffect(Constants::VFX::VFX_WAND_BOOM)) burst->SetParent(&a_dest, EKeep::LocalPose);
}

void BoostVisualVFX_Wand::OnEnable() {
    // The rocking starts from this pose and swings between 0 and 20 degrees. Without the reset, a
    // reused wand would start from the angle at which it was stopped.
    m_wand->SetLocalRotation(kNoRotation);
    Tween::RotateLocal(*m_wand, kRockDegrees, kRockSeconds).Ease(EEase::InOutSine).Loops(Tween::kForever, ELoop::Yoyo);
}

void BoostVisualVFX_Wand::OnDisable() {
    // Starting at index 2 spares the template and the wand. If the order of the children changed,
    // this loop would destroy one of them.
    for (int i = kLastingChildren; i < Object().ChildCount(); ++i) Object().Child(i).Destroy();
    // The rocking loops forever, so it ends only when it is killed.
    Tween::Kill(*m_wand);
}

void BoostVisualVFX_Wand::Describe(Fields& a_fields) {
    a_fields.Required("m_rendererGO", m_rendererGO);
    a_fields.Required("m_wand", m_wand);
}

}  // namespace Quelbor
