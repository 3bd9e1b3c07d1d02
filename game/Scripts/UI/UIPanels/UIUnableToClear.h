#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "toolkit/Scripts/General/Items/ItemStore.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Quelbor {

/// Says that no move is left and points at a boost that would help. The boost buttons stay within reach.
class UIUnableToClear final : public Tavrik::Panel {
public:
    using Panel::Show;
    /// Takes the player's boosts.
    void Show(const Tavrik::ItemStore::ItemsById& a_dictionary);
    void OnExitClick();
    void OnCloseClick();

    void Describe(Engine::Fields& a_fields) override;

private:
    void PointAt(std::string_view a_boostId);
    void OnBoostAddedRemoved(const Tavrik::Item& a_boost, bool a_isAdded);

    Engine::Ref<Engine::SceneObject> m_arrow;  ///< Inactive; what is shown is a copy.
    Engine::Ref<Engine::Button> m_exitButton;
    Engine::Ref<Engine::Button> m_continueButton;
};

}  // namespace Quelbor
