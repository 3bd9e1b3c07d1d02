#pragma once

#include <memory>

#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

/// Moves the bar towards the next chest on by the level just won, and opens the chest when the bar is full.
class UIChestSlider final : public Engine::Component {
public:
    void BeginPlay();
    /// Resets the progress and grants the rewards in one step, so that a chest is either paid once or still due. The
    /// bar then falls back to the wins that are left over.
    void OpenChestIfDue();

    void Describe(Engine::Fields& a_fields) override;

private:
    bool IsDue() const { return m_chestProgress && m_chestProgress->amount >= m_max; }
    float Share(int a_wins) const { return static_cast<float>(a_wins) / static_cast<float>(m_max); }
    Engine::Task<> ChestRoutine();

    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::SceneObject> m_chest;
    int m_max = 15;  ///< Wins per chest.
    std::shared_ptr<Tavrik::Item> m_chestProgress;
};

}  // namespace Quelbor
