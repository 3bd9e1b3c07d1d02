/*
 * Hands a skill's effect ids to the controllers of both sides, where they are queued, and counts
 * down the cooldown that a use starts.
 */
#include "toolkit/Scripts/General/Attributes/Skills/ASkill.h"

#include "toolkit/Scripts/General/Configs.h"

namespace Tavrik {

using namespace Engine;

void ASkill::Use(const Ref<SceneObject>& a_instigator, EffectsController* a_allyController,
                 EffectsController* a_enemyController) {
    const auto activate = [&](EffectsController* a_side, const std::vector<std::string>& a_effects) {
        if (!a_side) return;
        for (const std::string& id : a_effects) a_side->ActivateEffect(a_instigator, id);
    };
    // Set anew at each use, so a use during the cooldown restarts it.
    m_remainedCooldown = data.cooldown;
    activate(a_allyController, data.allyEffects);
    activate(a_enemyController, data.enemyEffects);
}

void ASkill::Update(float a_deltaTime) {
    // The last step may pass zero: 0.25 left and a step of 0.5 leave -0.25, where it stays.
    if (m_remainedCooldown > 0) m_remainedCooldown -= a_deltaTime;
}

std::optional<ASkill> SkillStatics::GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config) {
    if (a_id.empty() || !Configs::Exist()) return std::nullopt;
    const std::shared_ptr<SkillData> data = a_config.GetData(a_id);
    return ASkill{data ? std::move(*data) : SkillData{}};
}

}  // namespace Tavrik
