#include "game/Scripts/UI/GameUI/UIBoostView.h"

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UI.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using Constants::Inventory::TYPE_BOOST;

namespace {

/// So that the boosts can be tried in a level scene that was opened without the boot.
constexpr int kStockWithoutBoot = 10;

}  // namespace

ENGINE_COMPONENT(UIBoostView);

void UIBoostView::BeginPlay() {
    const TheGameMode& mode = TheGameMode::I();
    mode.GetUser().e_onItemChange.Subscribe(*this, &UIBoostView::OnItemChange);
    if (int unlocksAt = 0; !QuelborConfigs::IsUnlocked(m_uid, mode.Level(), unlocksAt)) {
        ShowLock(unlocksAt);
        return;
    }

    m_boostData = QuelborConfigs::GetBoostData(m_uid);
    QuelborStatics::LoadBoostIcon(m_icon, m_uid);
    m_boostItem = GameInstance::Exist() ? mode.GetUser().GetItem(TYPE_BOOST, m_uid)
                                        : std::make_shared<Item>(TYPE_BOOST, m_uid, kStockWithoutBoot);
    ShowCount();
}

bool UIBoostView::CanUse() const {
    return HasStock() && !m_lockSprite->IsActiveSelf();
}

void UIBoostView::Describe(Fields& a_fields) {
    UIButtonClick::Describe(a_fields);
    a_fields.Required("m_uid", m_uid);
    a_fields.Required("m_icon", m_icon);
    a_fields.Required("m_label", m_label);
    a_fields.Required("m_unlocksAtText", m_unlocksAtText);
    a_fields.Required("m_animator", m_animator);
    a_fields.Required("m_lockSprite", m_lockSprite);
    a_fields.Required("m_buyMark", m_buyMark);
}

void UIBoostView::OnButtonClick() {
    MergeGameMode& mode = *MergeGameMode::Instance();
    // A boost would be wasted on an empty board.
    if (!m_boostData || mode.IsWinState()) return;
    if (!HasStock()) {
        mode.GetUI().ShowShopPanel();
        return;
    }
    // First, because a boost that wins the level saves the game before it returns.
    --m_boostItem->amount;
    ShowCount();
    mode.ImplementBoost(*m_boostData, 0);
}

void UIBoostView::OnItemChange(const Item& a_current, int /*a_delta*/, bool /*a_newItem*/) {
    if (a_current.id != m_uid) return;
    m_boostItem = TheGameMode::I().GetUser().GetItem(TYPE_BOOST, m_uid);
    ShowCount();
}

void UIBoostView::ShowLock(int a_unlocksAt) {
    m_lockSprite->SetActive(true);
    m_label->Object().Parent()->SetActive(false);
    MyButton->SetEnabled(false);
    m_unlocksAtText->SetText(fmt::format("{} {}", Locale::GetText("SID_LVL"), a_unlocksAt + 1));
}

void UIBoostView::ShowCount() {
    // A boost that is used up opens the shop as one that was never owned does, and looks the same.
    m_label->SetText(HasStock() ? std::to_string(m_boostItem->amount) : "+");
    m_buyMark->SetActive(!HasStock());
}

}  // namespace Quelbor
