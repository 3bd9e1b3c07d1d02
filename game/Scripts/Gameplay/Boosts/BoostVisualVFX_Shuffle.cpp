/*
 * Swaps the balls for copies that fly to the origin, shows a whirl there, and hands control back
 * to the caller while the whirl still runs. The copies live under `m_copies` for one play and are
 * destroyed when the visual is disabled.
 */
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Shuffle.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kFlightDelay = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsToWhirl = 0.4f;
constexpr float kSecondsToTurningPoint = 0.3f;
constexpr float kSecondsToEnd = 0.2f;
constexpr int kFrontLineOrder = 100;

}  // namespace

ENGINE_COMPONENT(BoostVisualVFX_Shuffle);

Task<> BoostVisualVFX_Shuffle::BeginPlay(std::vector<Ref<Pickup>> a_pickups, std::function<void()> a_onCreated) {
    for (const Ref<Pickup>& pickup : a_pickups) {
        // Empty references are passed over, so the list may have gaps.
        if (pickup) ReplaceWithCopy(*pickup);
    }
    co_await Wait(kSecondsToWhirl);
    ShowVFX();
    // The copies arrive at 0.2 + 0.5 = 0.7 seconds, and this wait ends at 0.4 + 0.3 = 0.7. The
    // callback thus comes as the flight ends; a change to one of these times needs a matching
    // change to the others.
    co_await Wait(kSecondsToTurningPoint);
    if (a_onCreated) a_onCreated();
    co_await Wait(kSecondsToEnd);
    ExtensionMethods::CustomDestroy(Object());
}

void BoostVisualVFX_Shuffle::ReplaceWithCopy(Pickup& a_pickup) {
    SceneObject& copy = m_copy->Object().Clone(m_copies.Get());
    SpriteRenderer& renderer = *copy.Get<SpriteRenderer>();
    renderer.SetSprite(a_pickup.GetSprite());
    // Copies of active balls are drawn over the rest, as the balls' own order is not carried over.
    renderer.SetSortingOrder(a_pickup.IsActive() ? kFrontLineOrder : 0);
    copy.SetPosition(a_pickup.Body().Object().Position());
    copy.SetActive(true);
    // Sprite, active state and position are read before the ball is hidden. Nothing here shows it
    // again; that is left to the callback.
    a_pickup.Object().SetActive(false);
    Tween::Move(copy, Vec3{0}, kFlightSeconds).Delay(kFlightDelay).OnComplete([&copy] { copy.SetActive(false); });
}

void BoostVisualVFX_Shuffle::OnDisable() {
    // Everything under `m_copies` goes, so the template `m_copy` must not be placed there.
    for (const auto& copy : m_copies->Children()) copy->Destroy();
    m_vfx->SetActive(false);
}

void BoostVisualVFX_Shuffle::Describe(Fields& a_fields) {
    a_fields.Required("m_copy", m_copy);
    a_fields.Required("m_copies", m_copies);
    a_fields.Required("m_vfx", m_vfx);
}

}  // namespace Quelbor
