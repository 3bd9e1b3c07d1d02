#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Fields;
}

namespace Quelbor {

/// A value that grows in a straight line with a level.
struct UpgradeFormula {
    float GetLinear(int a_lvl) const { return formula.x * static_cast<float>(a_lvl) + formula.y; }

    void Describe(Engine::Fields& a_fields);

    std::string attributeID;
    Engine::Vec2 formula{0};  ///< Slope and offset.
};

/// The rewards of the level-progress track, and the progress that each of its steps takes.
class LevelProgressConfig {
public:
    /// In seconds.
    double GetLevelProgressTime() const;
    int GetProgressMax(int a_lvl) const;
    /// Looks at the first step only: its reward, or step 1 and no reward once the XP is past it.
    void GetProgressRewardByXP(int a_xp, int& o_lvl, std::optional<Tavrik::Item>& o_item) const;

    void Describe(Engine::Fields& a_fields);

private:
    std::optional<Tavrik::Item> GetReward(int a_lvl) const;

    std::vector<Tavrik::Item> m_rewards;
    UpgradeFormula m_maxProgressFormula;
};

}  // namespace Quelbor
