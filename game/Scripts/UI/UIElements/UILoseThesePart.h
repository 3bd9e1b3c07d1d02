#pragma once

#include <vector>

#include "game/Scripts/UI/UIElements/UIItemView.h"

namespace Quelbor {

/// Lists what leaving the level costs.
class UILoseThesePart final : public Engine::Component {
public:
    void BeginPlay();

    void Describe(Engine::Fields& a_fields) override;

private:
    static Engine::Task<> Punch(Engine::Ref<Engine::SceneObject> a_part);

    std::vector<Engine::Ref<UIItemView>> m_itemViews;  ///< Lives, XP, the special item.
    Engine::Routine m_punch;
};

}  // namespace Quelbor
