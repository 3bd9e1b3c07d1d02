#pragma once

#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

class UIItemView;

/// Presents a boost that has just been unlocked, and gives some to a player who has none.
class UIUnlockedNewItemPanel final : public Tavrik::PopupPanel {
public:
    using PopupPanel::Show;
    void Show(const Tavrik::Item& a_itemToAdd, const Tavrik::Item& a_boostData);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnOkClick();

    Engine::Ref<UIItemView> m_view;
    Engine::Ref<Engine::Label> m_descText;
    Engine::Ref<Engine::Button> m_button;
    Tavrik::Item m_itemToAdd;
};

}  // namespace Quelbor
