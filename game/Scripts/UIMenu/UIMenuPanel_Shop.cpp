/*
 * Passes BeginPlay on to the shop panel below this tab. Inactive children are searched too,
 * because the tab may start hidden.
 */
#include "game/Scripts/UIMenu/UIMenuPanel_Shop.h"

#include "game/Scripts/UI/UIPanels/UIShopPanel.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIMenuPanel_Shop);

void UIMenuPanel_Shop::BeginPlay() {
    if (auto* shop = Object().GetInChildren<UIShopPanel>(EInclude::Inactive)) shop->BeginPlay();
}

}  // namespace Quelbor
