/*
 * Offers more lives to a player who has run out. Show fills in the price, the life count and the
 * advert's label, and subscribes to stock changes so that the count stays current. Paying and
 * watching an advert both end in Refill, which grants the lives and closes the window. Meanwhile
 * the late update repaints the countdown and closes the window by itself once the health manager
 * allows play.
 */
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

// Both the advert's label and the payout are built from this, so the number promised is the number
// granted.
Item RefillItem() {
    constexpr int kLivesPerRefill = 5;
    return {TYPE_RESOURCE, UID_LIFE, kLivesPerRefill};
}

}  // namespace

ENGINE_COMPONENT(UIOutOfLivesPanel);

void UIOutOfLivesPanel::Show() {
    m_price = QuelborConfigs::GetFullLivesPrice();
    QuelborStatics::ItemToString(*m_priceTag, m_price);
    ShowLives();
    TheGameMode::I().GetUser().e_onItemChange.Subscribe(*this, &UIOutOfLivesPanel::OnItemChange);
    QuelborStatics::ItemToString(*m_addLivesForAdText, RefillItem());
    // Puts the sign in front of the text that ItemToString has just written, so the two lines must
    // keep this order.
    m_addLivesForAdText->SetText("+ " + m_addLivesForAdText->Text());
    OfferPanel::Show();
}

void UIOutOfLivesPanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Optional("m_timer", m_timer);
    a_fields.Required("m_livesNowText", m_livesNowText);
    a_fields.Required("m_addLivesForAdText", m_addLivesForAdText);
    a_fields.Required("m_buyLivesButton", m_buyLivesButton);
    a_fields.Required("m_adsButton", m_adsButton);
    a_fields.Required("m_priceTag", m_priceTag);
}

void UIOutOfLivesPanel::OnCreate() {
    m_buyLivesButton->e_onClick.Subscribe(*this, &UIOutOfLivesPanel::OnBuyClick);
    m_adsButton->e_onClick.Subscribe(*this, &UIOutOfLivesPanel::OnAdsClick);
}

// A life that has come back leaves nothing to wait for, and whatever opened the window offers the level. A running
// advert still pays its lives before the window goes.
void UIOutOfLivesPanel::OnLateUpdate() {
    ShowCountdown();
    // Holds the automatic close back while the window is still opening, is already closing or is
    // not answering.
    if (IsShowing() || IsClosing() || !IsAnswering()) return;
    if (TheGameMode::I().GetHealthManager().CanPlay()) Close();
}

void UIOutOfLivesPanel::ShowLives() {
    const TheGameMode& mode = TheGameMode::I();
    m_livesNowText->SetText(std::to_string(mode.GetUser().ResourceAmount(UID_LIFE)));
    ShowCountdown();
}

// The countdown is the lives manager's, as in the lobby's header: a timer that ticked by itself would tick apart.
void UIOutOfLivesPanel::ShowCountdown() {
    // A restore time that has already passed counts as zero, so -0.4 shows as 0.
    const double seconds = std::max(TheGameMode::I().GetHealthManager().TimeUntilHealthRestore(), 0.0);
    if (m_timer && m_timer->Seconds() != seconds) m_timer->ShowTimeAtStart(seconds, false);
}

void UIOutOfLivesPanel::OnItemChange(const Item& a_current, int /*a_delta*/, bool /*a_isNewItem*/) {
    if (a_current.id == UID_LIFE) ShowLives();
}

void UIOutOfLivesPanel::OnBuyClick() {
    // A payment that fails grants nothing and leaves the window open.
    if (TheGameMode::I().GetUser().Pay(m_price)) Refill();
}

void UIOutOfLivesPanel::OnAdsClick() {
    ShowRewarded(Constants::Placements::ADD_LIVES, [this](bool a_success) {
        if (a_success) Refill();
    });
}

void UIOutOfLivesPanel::Refill() {
    TheGameMode::I().GetUser().AddItem(RefillItem());
    Close();
}

}  // namespace Quelbor
