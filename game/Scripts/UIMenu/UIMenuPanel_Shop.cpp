#include "game/Scripts/UIMenu/UIMenuPanel_Shop.h"

#include "game/Scripts/UI/UIPanels/UIShopPanel.h"

namespace Quelbor {

ENGINE_COMPONENT(UIMenuPanel_Shop);

void UIMenuPanel_Shop::BeginPlay() {
    if (auto* shop = Object().GetInChildren<UIShopPanel>(Engine::EInclude::Inactive)) shop->BeginPlay();
}

}  // namespace Quelbor
