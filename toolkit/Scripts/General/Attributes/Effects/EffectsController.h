#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Attributes/Effects/AEffect.h"

namespace Tavrik {

/// Applies effects to the attribute sets of one side, and undoes the timed ones when they end.
/// It works between `BeginPlay` and `EndPlay`, which switch its object on and off.
class EffectsController final : public Engine::Component {
public:
    void BeginPlay(EffectsConfig a_config, const std::vector<Engine::Ref<AttributeSet>>& a_sets);
    /// Undoes nothing.
    void EndPlay();

    /// Running effects are neither applied to a set that joins nor undone on one that leaves.
    void AddNewSet(const Engine::Ref<AttributeSet>& a_set);
    void RemoveSetFromList(const Engine::Ref<AttributeSet>& a_set);

    /// It is applied at the next tick, unless an effect of its id is running: that one then lasts longer.
    void ActivateEffect(const Engine::Ref<Engine::SceneObject>& a_instigator, std::string_view a_id);
    void ActivateEffect(const Engine::Ref<Engine::SceneObject>& a_instigator,
                        const std::shared_ptr<const EffectData>& a_data);
    /// The running effect of that id, or null.
    std::shared_ptr<AEffect> GetEffect(std::string_view a_id) const;
    /// At the end of the next tick.
    void RemoveEffectById(std::string_view a_id);

    Engine::Event<AEffect&> e_onEffectAdd;
    Engine::Event<AEffect&> e_onEffectRemove;

private:
    struct RunningEffect {
        std::shared_ptr<AEffect> effect;
        std::vector<Engine::Ref<AttributeSet>> appliedTo;
    };

    void OnUpdate() override;
    void Queue(const Engine::Ref<Engine::SceneObject>& a_instigator, std::shared_ptr<AEffect> a_effect);
    void Add(const std::shared_ptr<AEffect>& a_effect);
    void Remove(const std::shared_ptr<AEffect>& a_effect);
    bool Serves(const Engine::Ref<AttributeSet>& a_set) const;
    void ForgetAll();

    EffectsConfig m_config;
    bool m_playing = false;
    std::vector<Engine::Ref<AttributeSet>> m_attribSets;
    std::vector<RunningEffect> m_effects;
    std::vector<std::shared_ptr<AEffect>> m_add;
    std::vector<std::shared_ptr<AEffect>> m_remove;
};

}  // namespace Tavrik
