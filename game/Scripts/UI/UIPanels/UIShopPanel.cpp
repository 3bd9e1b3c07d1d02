/*
 * Builds the shop's product cards from the configuration and opens the window at a requested
 * section. Both forms of Show end up in BeginPlay, which does its work on the first call alone.
 * SectionFor decides which section a card goes under, and ScrollPositionFor uses it again to find
 * where to scroll.
 */
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/UIElements/Shop/UIShopProductView.h"
#include "game/Scripts/UI/UIElements/UIResourceView.h"

namespace Quelbor {

using namespace Engine;
using namespace Constants::Inventory;

namespace {

constexpr float kScrollDelay = 0.05f;
constexpr float kSectionScrollOffset = 360;

}  // namespace

ENGINE_COMPONENT(UIShopPanel);

void UIShopPanel::BeginPlay() {
    // Sets the flag and tests its old value in one step, so a repeated call returns before it adds
    // cards twice.
    if (std::exchange(m_isInitialized, true)) return;
    for (const Ref<UIResourceView>& view : m_walletViews) view->BeginPlay();
    for (const ShopItemData& product : QuelborConfigs::GetShopProducts()) {
        SceneObject* card = Assets::Instantiate(m_productViewPrefab, &SectionFor(product.ItemWithPrice.item.id));
        if (!card) return;
        card->SetName(product.UID);
        m_productViews.emplace_back(card->Get<UIShopProductView>())->BeginPlay(product);
    }
}

void UIShopPanel::Show() {
    PopupPanel::Show();
    BeginPlay();
}

void UIShopPanel::Show(std::string_view a_source) {
    if (Object().IsActiveSelf()) return;
    Show();
    // The scroll waits a moment after opening. The source is copied into a string, since the view
    // passed in may no longer be valid when the call runs.
    Tween::DelayedCall(*this, kScrollDelay, [this, source = std::string{a_source}] {
        m_scrollRect->SetVerticalPosition(ScrollPositionFor(source));
    }).Unscaled();
}

void UIShopPanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_productViewPrefab", m_productViewPrefab);
    a_fields.Required("m_scrollRect", m_scrollRect);
    a_fields.Required("m_content", m_content);
    a_fields.Required("m_gemsTransform", m_gemsTransform);
    a_fields.Required("m_softTransform", m_softTransform);
    a_fields.Required("m_boostsTransform", m_boostsTransform);
    a_fields.Optional("m_walletViews", m_walletViews);
}

// An id that is neither of the two currencies falls into the boosts section.
SceneObject& UIShopPanel::SectionFor(std::string_view a_itemId) const {
    if (a_itemId == UID_HARD) return *m_gemsTransform;
    return a_itemId == UID_SOFT ? *m_softTransform : *m_boostsTransform;
}

float UIShopPanel::ScrollPositionFor(std::string_view a_source) const {
    if (a_source != UID_SOFT && a_source != UID_HARD) return a_source == "HOT_DEALS" ? 0 : 1;
    const float height = m_content->Size().y;
    // A section at y -1000 in content 3000 high gives (-1000 + 3000 - 360) / 3000, about 0.55,
    // where 1 is the top.
    return (SectionFor(a_source).AnchoredPosition().y + height - kSectionScrollOffset) / height;
}

}  // namespace Quelbor
