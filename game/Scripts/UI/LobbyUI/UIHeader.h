/*
 * Hands out the icons of the counters as scene objects, which the lobby names as the targets that
 * reward effects fly to; the level's progress has no icon of its own and borrows that of the
 * lives.
 */
#pragma once

#include "game/Scripts/UI/UIElements/UIResourceView.h"

namespace Quelbor {

/// The counters along the top of the lobby.
class UIHeader final : public Engine::Component {
public:
    void BeginPlay();
    void EndPlay() {}

    Engine::SceneObject& LivesIcon() const { return *m_livesView->Icon(); }
    Engine::SceneObject& SoftIcon() const { return *m_softView->Icon(); }
    Engine::SceneObject& HardIcon() const { return *m_hardView->Icon(); }
    Engine::SceneObject& LevelProgress() const { return LivesIcon(); }

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<UIResourceView> m_hardView;
    Engine::Ref<UIResourceView> m_softView;
    Engine::Ref<UIResourceView> m_livesView;
};

}  // namespace Quelbor
