#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/UI/UIPanels/OfferPanel.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UIMiniBoostButton;

/// Lies over the start panel's window, points at a new start boost and explains it.
class UITutorNewBoostPanel final : public OfferPanel {
public:
    using OfferPanel::Show;
    /// `a_xPos` is the x of the boost's toggle in the window.
    void Show(const Tavrik::Item& a_item, UIMiniBoostButton* a_button, int a_xPos);
    /// Closes the start panel, which takes this one with it, and applies the boost.
    void Close() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<UIMiniBoostButton> m_fakeBoostButton;
    Engine::Ref<Engine::Label> m_descText;
    Engine::Ref<Engine::SceneObject> m_arrow;
    Tavrik::Item m_item;
};

}  // namespace Quelbor
