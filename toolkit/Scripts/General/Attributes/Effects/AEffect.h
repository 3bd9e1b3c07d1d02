/*
 * Holds the shared definition of an effect and counts down the time left for this activation.
 * Reaching zero triggers nothing here, so whoever calls `Tick` has to watch `RemainedDuration` and
 * call `OnRemove`.
 */
#pragma once

#include <memory>
#include <string>

#include "toolkit/Scripts/General/Attributes/AttributeSet.h"
#include "toolkit/Scripts/General/Attributes/Configs/EffectsConfig.h"

namespace Tavrik {

/// One activation of an effect.
class AEffect {
public:
    // The definition must not be null.
    explicit AEffect(std::shared_ptr<const EffectData> a_data)
        : RemainedDuration(a_data->duration), m_data(std::move(a_data)) {}
    virtual ~AEffect() = default;

    const std::string& Id() const { return m_data->id; }
    float Duration() const { return m_data->duration; }
    bool HasDuration() const { return Duration() > 0; }

    virtual void Activate(const Engine::Ref<Engine::SceneObject>& /*a_instigator*/) {}
    // Restarts the full time, which an override loses unless it calls this one.
    virtual void OnAdd(AttributeSet& /*a_set*/) { RemainedDuration = Duration(); }
    virtual void AddDuration(float a_delta) { RemainedDuration += a_delta; }
    virtual void Tick(float a_deltaTime) {
        // The last step may end below zero: 0.1 less 0.25 leaves -0.15, where it stays.
        if (RemainedDuration > 0) RemainedDuration -= a_deltaTime;
    }
    virtual void OnRemove(AttributeSet& /*a_set*/) {}

    // Must be declared before `m_data`: members are initialised in this order, and `a_data` is
    // empty once moved.
    float RemainedDuration;

protected:
    std::shared_ptr<const EffectData> m_data;
};

}  // namespace Tavrik
