/*
 * Gives the boosts their common tools: access to the shelves, and one large icon that is created,
 * flown to a target and removed. The icon is kept in a single reference that all three steps
 * share, so a boost has to remove one before it creates the next.
 */
#include "game/Scripts/Gameplay/Boosts/BoostImpl.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kSpotRadius = 2;
constexpr float kShowSeconds = 1;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

const std::vector<Ref<Shelf>>& BoostImpl::Shelves() {
    return MergeGameMode::Instance()->levelGenerator->GetShelves();
}

Vec3 BoostImpl::RandomSpot() {
    return {Random::InsideUnitCircle() * kSpotRadius, 0};
}

void BoostImpl::CreateVisual(std::string_view a_id, Vec3 a_position) {
    m_bigVisualGO = SpawnEffect(a_id, a_position);
}

Task<> BoostImpl::FlyVisualTo(Ref<SceneObject> a_target, EEase a_ease, float a_scale) {
    // The icon is looked up only after this wait, so one removed in the meantime is not animated.
    // The task lasts 1.5 seconds with or without an icon, which keeps the timing of a boost that
    // awaits it.
    co_await Wait(kShowSeconds);
    if (m_bigVisualGO) {
        Tween::Move(*m_bigVisualGO, a_target->Position(), kFlightSeconds).Ease(a_ease);
        Tween::Scale(*m_bigVisualGO, Vec3{a_scale}, kFlightSeconds);
    }
    co_await Wait(kFlightSeconds);
}

void BoostImpl::RemoveVisual() {
    if (!m_bigVisualGO) return;
    // The tweens end first, so that none goes on moving an object that has been given back. The
    // exchange empties the reference, which makes a second call do nothing.
    Tween::Kill(*m_bigVisualGO);
    ExtensionMethods::CustomDestroy(std::exchange(m_bigVisualGO, nullptr));
}

}  // namespace Quelbor
