/*
 * Plays a hammer hit with a fixed set of sprite copies that are reused from hit to hit.
 * `CreateVFXFrom` claims one copy for each ball, and `SetAnimationInMotion` then sends them all
 * off together, so it must come after the last claim. Being disabled frees the copies again.
 */
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Hammer.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kGrowth = 1.25f;

}  // namespace

ENGINE_COMPONENT(BoostVisualVFX_Hammer);

void BoostVisualVFX_Hammer::CreateVFXFrom(const Pickup& a_pickup) {
    for (const Ref<SpriteRenderer>& copy : m_copies) {
        // The sprite doubles as the mark of a copy in use. Once all are taken, a further ball gets
        // no copy and the call has no effect.
        if (copy->GetSprite()) continue;
        copy->SetSprite(a_pickup.GetSprite());
        copy->Object().SetPosition(a_pickup.Body().Object().Position());
        return;
    }
}

void BoostVisualVFX_Hammer::SetAnimationInMotion() {
    for (const Ref<SpriteRenderer>& copy : m_copies) {
        // The last hit left the copies enlarged, so each starts again from the default scale. With
        // 0.3 it grows to 0.375 on its way to the origin.
        copy->Object().SetLocalScale(Vec3{m_defaultScale});
        Tween::Move(*copy, Vec3{0}, kFlightSeconds);
        Tween::Scale(*copy, Vec3{m_defaultScale * kGrowth}, kFlightSeconds);
    }
    Tween::DelayedCall(*this, kFlightSeconds, [this] { ExtensionMethods::CustomDestroy(Object()); }).Unscaled();
}

void BoostVisualVFX_Hammer::OnDisable() {
    for (const Ref<SpriteRenderer>& copy : m_copies) {
        // The tweens are stopped and the sprites cleared together, so that the next hit finds each
        // copy both still and free.
        Tween::Kill(*copy);
        copy->SetSprite(nullptr);
    }
}

void BoostVisualVFX_Hammer::Describe(Fields& a_fields) {
    a_fields.Required("m_copies", m_copies);
    a_fields.Optional("m_defaultScale", m_defaultScale);
}

}  // namespace Quelbor
