#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Scripts/General/Attributes/Configs/SkillsConfig.h"
#include "toolkit/Scripts/General/Attributes/Effects/EffectsController.h"

namespace Tavrik {

/// A character's skill: effects for both sides, and a cooldown that its owner updates and checks.
class ASkill {
public:
    explicit ASkill(SkillData a_data) : data(std::move(a_data)) {}

    const std::string& ID() const { return data.id; }

    /// Also while it cools down. A side without a controller is passed over.
    void Use(const Engine::Ref<Engine::SceneObject>& a_instigator, EffectsController* a_allyController,
             EffectsController* a_enemyController);
    void Update(float a_deltaTime);

    float RemainedCooldown() const { return m_remainedCooldown; }
    /// 1 just after a use; always 0 for a skill without a cooldown.
    float CooldownRemainedPercent() const { return data.cooldown > 0 ? m_remainedCooldown / data.cooldown : 0; }

    SkillData data;

private:
    float m_remainedCooldown = 0;
};

namespace SkillStatics {

/// None for an empty id, and while no `Configs` object exists. An unknown id gives a skill that does nothing.
std::optional<ASkill> GetSkillImplementation(std::string_view a_id, const SkillsConfig& a_config);

}  // namespace SkillStatics

}  // namespace Tavrik
