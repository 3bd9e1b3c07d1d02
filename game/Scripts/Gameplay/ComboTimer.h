#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class Shelf;
class UIComboTimer;

/// Counts the level's XP. Merges in quick succession make a combo, which is worth more and has ever less time.
class ComboTimer final : public Engine::Component {
public:
    void BeginPlay();
    int XPCounter() const { return m_xpCounter; }
    /// Where the combo is shown.
    Engine::SceneObject& Bar() const;
    /// Replaces the factor on every later merge's XP.
    void AddXPCoeff(int a_amount) { m_xpCoeff = a_amount; }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnMergeEvent(Shelf* a_shelf);
    void RestartComboTimer();
    void OnTimerFinished() { m_comboIdx = 0; }
    /// What the latest merge is worth before the factor.
    Tavrik::Item GetComboReward() const;
    float GetTimeToFinish() const;

    Engine::Ref<UIComboTimer> m_uiComboTimer;
    int m_comboIdx = 0;
    int m_xpCounter = 0;
    int m_xpCoeff = 1;
};

}  // namespace Quelbor
