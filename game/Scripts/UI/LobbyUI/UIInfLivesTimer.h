#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quelbor {

class HealthManager;
class UITickingTimer;

/// The header's lives: the time to the next one, that they are full, or how long they stay infinite.
class UIInfLivesTimer final : public Engine::Component {
public:
    void BeginPlay();
    void EndPlay();

    void OnFullHealthEvent();
    /// Below 0 when infinite lives have ended.
    void OnInfTimerTick(double a_seconds);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnLateUpdate() override;
    void OnDestroy() override { EndPlay(); }
    void ShowRefill();

    Engine::Ref<UITickingTimer> m_restoreLivesTimer;  ///< Disabled while lives are infinite.
    Engine::Ref<Engine::Label> m_livesText;
    Engine::Ref<Engine::Label> m_timerText;
    std::array<const Engine::Sprite*, 2> m_sprites{};  ///< The normal and the infinite heart.
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<HealthManager> m_healthManager;
};

}  // namespace Quelbor
