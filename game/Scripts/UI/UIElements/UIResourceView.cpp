/*
 * Shows how much the user has of one resource, as a short text and, if the object has one, a bar.
 * BeginPlay draws the first state and subscribes to item changes, and OnItemChange then keeps the
 * view up to date. Both store the item in m_current first, because Share computes the bar from it.
 */
#include "game/Scripts/UI/UIElements/UIResourceView.h"

#include "engine/ui/Button.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kFillSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(UIResourceView);

void UIResourceView::BeginPlay() {
    if (!TheGameMode::Exist()) return;
    QuelborStatics::LoadResIcon(m_resourceImage, resourceUID);
    User& user = TheGameMode::I().GetUser();
    user.e_onItemChange.Subscribe(*this, &UIResourceView::OnItemChange);

    const std::shared_ptr<Item> owned = user.GetItem(Constants::Inventory::TYPE_RESOURCE, resourceUID);
    // A user who has none of the resource gives no item, so a bare one with the same type and id
    // stands in for it.
    m_current = owned ? *owned : Item{Constants::Inventory::TYPE_RESOURCE, resourceUID};
    if (m_sliderImage) m_sliderImage->SetFillAmount(Share());
    SetText(QuelborStatics::ShortAmount(m_current.amount));
}

void UIResourceView::SetText(std::string_view a_text) {
    if (m_resourceText) m_resourceText->SetText(a_text);
}

void UIResourceView::OnItemChange(const Item& a_current, int /*a_delta*/, bool /*a_newItem*/) {
    // The event reports changes of other items too, and only the id tells them apart here.
    if (a_current.id != resourceUID) return;
    m_current = a_current;
    if (!m_sliderImage) {
        SetText(QuelborStatics::ShortAmount(m_current.amount));
        return;
    }
    // An earlier fill may still be running, and two tweens would write the same fill amount
    // against each other.
    Tween::Kill(*m_sliderImage);
    if (m_current.max > 0) {
        Tween::Property(*m_sliderImage, &Image::FillAmount, &Image::SetFillAmount, Share(), kFillSeconds);
    } else {
        m_sliderImage->SetFillAmount(0);
    }
}

void UIResourceView::Describe(Fields& a_fields) {
    a_fields.Optional("m_resourceText", m_resourceText);
    a_fields.Optional("m_resourceImage", m_resourceImage);
    a_fields.Optional("m_button", m_button);
    a_fields.Optional("m_sliderImage", m_sliderImage);
    a_fields.Required("resourceUID", resourceUID);
}

void UIResourceView::OnCreate() {
    if (m_button) m_button->e_onClick.Subscribe(*this, [] { TheGameMode::I().GetUI().ShowShopPanel(); });
}

// 30 of 120 gives 0.25. An item without a maximum gives 0 instead of a division by zero.
float UIResourceView::Share() const {
    return m_current.max > 0 ? static_cast<float>(m_current.amount) / static_cast<float>(m_current.max) : 0;
}

}  // namespace Quelbor
