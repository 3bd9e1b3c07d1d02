/*
 * Shows an item as an icon with an amount, where Init chooses both by the item's type and id and
 * InitShopItem treats the item as a heap of coins. The label, frame and checkmark are optional,
 * and calls for one that is not set do nothing.
 */
#include "game/Scripts/UI/UIElements/UIItemView.h"

#include "engine/core/Log.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UIElements/ItemViews.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;
using namespace ItemViews;

ENGINE_COMPONENT(UIItemView);

void UIItemView::Init(const Item* a_item, bool a_useX) {
    if (!CheckItem(a_item)) return;
    if (m_image) m_image->Object().SetActive(true);
    // An item that is neither a resource nor a boost keeps the picture the image already has.
    if (a_item->type == TYPE_RESOURCE) QuelborStatics::LoadResIcon(m_image, a_item->id);
    if (a_item->type == TYPE_BOOST) QuelborStatics::LoadBoostIcon(m_image, a_item->id);

    // A duration never gets the "x": 1800 seconds of infinite lives read "30 min" even with
    // a_useX.
    ShowAmount(a_item->id == UID_LIFE_INF ? DurationText(a_item->amount)
                                          : (a_useX ? "x" : "") + QuelborStatics::ShortAmount(a_item->amount));
}

void UIItemView::InitShopItem(const Item* a_item) {
    if (!CheckItem(a_item)) return;
    QuelborStatics::LoadShopResIcon(m_image, CoinsIcon(a_item->amount));
    ShowAmount(std::to_string(a_item->amount));
}

void UIItemView::SetCheckmark(bool a_on) {
    if (m_checkmark) m_checkmark->Object().SetActive(a_on);
}

void UIItemView::ShowFrame(bool a_show) {
    if (m_frame) m_frame->SetActive(a_show);
}

void UIItemView::SetAmount(std::string_view a_textToSet) {
    if (m_resAmount) m_resAmount->SetText(a_textToSet);
}

void UIItemView::Describe(Fields& a_fields) {
    a_fields.Optional("m_frame", m_frame);
    a_fields.Optional("m_resAmount", m_resAmount);
    a_fields.Optional("m_image", m_image);
    a_fields.Optional("m_checkmark", m_checkmark);
}

// Also switches the label on, which SetAmount alone does not do.
void UIItemView::ShowAmount(std::string_view a_text) {
    if (m_resAmount) m_resAmount->Object().SetActive(true);
    SetAmount(a_text);
}

}  // namespace Quelbor
