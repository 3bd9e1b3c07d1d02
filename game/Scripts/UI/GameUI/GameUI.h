#pragma once

#include <string_view>
#include <vector>

#include "game/Scripts/UI/SceneUI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"

namespace Engine {
class Button;
}

namespace Quelbor {

class UIBoostView;
class UIGameHint;

/// The in-level display: caption, timer, combo bar, boost buttons and their hint.
class GameUI final : public SceneUI {
public:
    void BeginPlay() override;
    void ShowUIResVFX(const Tavrik::Item& a_item, Engine::Vec3 a_spawnPos) override;
    /// Leaves just the board and the pointing hand.
    void HideUI() override;

    UITickingTimer& GameTimer() const { return *m_gameTimer; }
    /// A timer that is hidden does not start.
    void StartGameTimer();
    void AddMoreTime(double a_seconds, bool a_continueTimer);
    void AddMoreTime_Visualizing(double a_seconds, float a_duration);

    /// Points at the first boost that can be used.
    void ShowHint(bool a_toShow);
    /// The world position of the boost's button; zero when it has none.
    Engine::Vec3 GetBoostTransform(std::string_view a_valueId) const;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnPauseClick();
    void OnBoostAddedRemoved(const Tavrik::Item& a_boost, bool a_isAdded);
    Engine::Task<> FlyStars(Tavrik::Item a_item, Engine::Vec3 a_spawnPos);

    std::vector<Engine::Ref<Engine::SceneObject>> m_uiParts;    ///< Hidden on the first level.
    std::vector<Engine::Ref<Engine::SceneObject>> m_hardParts;  ///< Shown on hard levels only.
    Engine::Ref<Engine::Label> m_levelText;
    Engine::Ref<UITickingTimer> m_gameTimer;
    Engine::Ref<Engine::SceneObject> m_uiComboTimerStar;
    std::vector<Engine::Ref<UIBoostView>> m_boostsViews;
    Engine::Ref<Engine::SceneObject> m_freezeEffect;
    Engine::Ref<Engine::Button> m_pauseButton;
    Engine::Ref<UIGameHint> m_hint;
    Engine::Ref<Engine::Button> m_profilePicButton;
};

}  // namespace Quelbor
