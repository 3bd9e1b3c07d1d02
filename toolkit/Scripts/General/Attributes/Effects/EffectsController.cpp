/*
 * Carries effects through three lists. An activated effect is made, told its instigator and left
 * in `m_add`; `OnUpdate` then applies it to the sets served at that moment and keeps it in
 * `m_effects` if it has a duration. Effects that ran out or were named for removal wait in
 * `m_remove` for the end of the tick, when the sets they were applied to are changed back. Outside
 * of play nothing is queued.
 */
#include "toolkit/Scripts/General/Attributes/Effects/EffectsController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "toolkit/Scripts/General/Attributes/Effects/EffectStatics.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(EffectsController);

// `m_playing` has to be set before the loop, because `AddNewSet` ignores sets while it is false.
void EffectsController::BeginPlay(EffectsConfig a_config, const std::vector<Ref<AttributeSet>>& a_sets) {
    ForgetAll();
    m_config = std::move(a_config);
    m_playing = true;
    for (const Ref<AttributeSet>& set : a_sets) AddNewSet(set);
    Object().SetActive(true);
}

void EffectsController::EndPlay() {
    ForgetAll();
    m_playing = false;
    Object().SetActive(false);
}

void EffectsController::AddNewSet(const Ref<AttributeSet>& a_set) {
    if (m_playing && a_set && !Serves(a_set)) m_attribSets.push_back(a_set);
}

void EffectsController::RemoveSetFromList(const Ref<AttributeSet>& a_set) {
    std::erase(m_attribSets, a_set);
}

void EffectsController::ActivateEffect(const Ref<SceneObject>& a_instigator, std::string_view a_id) {
    Queue(a_instigator, EffectStatics::Implementation(a_id, m_config));
}

void EffectsController::ActivateEffect(const Ref<SceneObject>& a_instigator,
                                       const std::shared_ptr<const EffectData>& a_data) {
    Queue(a_instigator, EffectStatics::Implementation(a_data));
}

// Looks at running effects, not at queued ones. The empty id finds nothing, so effects without an
// id run side by side instead of prolonging each other.
std::shared_ptr<AEffect> EffectsController::GetEffect(std::string_view a_id) const {
    if (a_id.empty()) return nullptr;
    for (const RunningEffect& running : m_effects) {
        if (running.effect->Id() == a_id) return running.effect;
    }
    return nullptr;
}

void EffectsController::RemoveEffectById(std::string_view a_id) {
    if (std::shared_ptr<AEffect> effect = GetEffect(a_id)) {
        m_remove.push_back(std::move(effect));
    } else {
        Log::Error("Unable to remove effect with id: {} -> There is no such effect!", a_id);
    }
}

// The walks go over copies: what a listener queues waits for the next tick, and what it makes us forget is passed over.
void EffectsController::OnUpdate() {
    for (const auto& effect : std::vector{m_add}) {
        if (std::erase(m_add, effect) > 0) Add(effect);
    }
    for (const RunningEffect& running : m_effects) {
        running.effect->Tick(Time::Delta());
        if (running.effect->RemainedDuration <= 0) m_remove.push_back(running.effect);
    }
    // The list is emptied first, so a removal asked for by a listener waits for the next tick. An
    // effect listed twice is harmless: `Remove` no longer finds it.
    for (const auto& effect : std::exchange(m_remove, {})) Remove(effect);
}

void EffectsController::Queue(const Ref<SceneObject>& a_instigator, std::shared_ptr<AEffect> a_effect) {
    if (!m_playing || !a_effect) return;
    a_effect->Activate(a_instigator);
    m_add.push_back(std::move(a_effect));
}

// If the id is running, that effect gets the new one's duration and the new one is dropped, yet
// the event carries the new one. An effect without a duration is applied and not kept, so nothing
// reverts it.
void EffectsController::Add(const std::shared_ptr<AEffect>& a_effect) {
    if (const std::shared_ptr<AEffect> running = GetEffect(a_effect->Id())) {
        running->AddDuration(a_effect->Duration());
    } else {
        std::vector<Ref<AttributeSet>> appliedTo;
        for (const Ref<AttributeSet>& set : std::vector{m_attribSets}) {
            // An earlier `OnAdd` may have led to this set being removed, or to `EndPlay`;
            // `m_playing` is asked again below for the same reason.
            if (!Serves(set)) continue;
            appliedTo.push_back(set);
            a_effect->OnAdd(*set);
        }
        if (m_playing && a_effect->HasDuration()) m_effects.push_back({a_effect, std::move(appliedTo)});
    }
    e_onEffectAdd.Raise(*a_effect);
}

void EffectsController::Remove(const std::shared_ptr<AEffect>& a_effect) {
    const auto running = std::ranges::find(m_effects, a_effect, &RunningEffect::effect);
    if (running == m_effects.end()) return;
    for (const Ref<AttributeSet>& set : std::exchange(running->appliedTo, {})) {
        if (Serves(set)) a_effect->OnRemove(*set);
    }
    // Searched anew, since `OnRemove` may have changed `m_effects` and left `running` dangling.
    std::erase_if(m_effects, [&](const RunningEffect& a_one) { return a_one.effect == a_effect; });
    e_onEffectRemove.Raise(*a_effect);
}

bool EffectsController::Serves(const Ref<AttributeSet>& a_set) const {
    return a_set && std::ranges::count(m_attribSets, a_set) > 0;
}

void EffectsController::ForgetAll() {
    m_attribSets.clear();
    m_effects.clear();
    m_add.clear();
    m_remove.clear();
}

}  // namespace Tavrik
