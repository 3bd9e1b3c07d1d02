#pragma once

#include "game/Scripts/UIMenu/UIMenu.h"

namespace Quelbor {

/// The content of one tab of the bottom menu. It is active only while some of it is on screen.
class UIMenuPanel : public Engine::Component {
public:
    virtual void BeginPlay() {}
    virtual void EndPlay() {}

    /// Both slide to a local position.
    void Show(Engine::Vec2 a_shownPos);
    void Hide(Engine::Vec2 a_hidenPos);

    void Describe(Engine::Fields& a_fields) override;

    UIMenu::EMenuPanelTypes panelType = UIMenu::EMenuPanelTypes::SHOP;

protected:
    virtual void OnShowStart() { Object().SetActive(true); }
    virtual void OnShowFinish() {}
    virtual void OnHideStart() {}
    virtual void OnHideFinish() { Object().SetActive(false); }
};

}  // namespace Quelbor
