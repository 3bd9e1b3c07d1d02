/*
 * Keeps the player's record in memory between loading and saving. Item changes go through the
 * record's inventory, whose event is raised again as e_onItemChange, so listeners need to know
 * only this component. Infinite lives bypass the inventory and have their own event. Payments
 * report failure through one shared toast, and BeginPlay must run before anything else reads the
 * record.
 */
#include "game/Scripts/General/User.h"

#include <algorithm>

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

// Returns its argument, so a payment can show the toast and report its result in one expression.
bool ToastUnless(bool a_paid) {
    if (!a_paid) QuelborStatics::ShowUIPopupMessage(Constants::SIDS::NOT_ENOUGH_RESS);
    return a_paid;
}

int AmountOf(const std::shared_ptr<Item>& a_item) {
    return a_item ? a_item->amount : 0;
}

}  // namespace

ENGINE_COMPONENT(User);

void User::BeginPlay() {
    // A second start would load the stored record over unsaved changes and subscribe again.
    if (m_isInitialized) return;
    m_uData = UserData::Load();
    // Subscribed after the load, because the assignment above overwrites inv along with the rest
    // of the record.
    m_uData.inv.e_onItemChange.Subscribe(*this, &User::InvOnEventOnItemChanged);
    m_isInitialized = true;
}

void User::EndPlay() {
    m_uData.inv.e_onItemChange.Unsubscribe(*this);
}

void User::InvOnEventOnItemChanged(const Item& a_current, int a_delta, bool a_newItem) {
    e_onItemChange.Raise(a_current, a_delta, a_newItem);
}

void User::Save() const {
    Persistence::SaveEncrypted(Constants::SaveKeys::USER_DATA, m_uData);
    // The time is written without its zone, and LastOnline marks it as UTC again on reading. Both
    // calls pass true as the last argument and have to stay matched.
    Persistence::SaveTimeToPersist(Constants::SaveKeys::LAST_ONLINE, DateText::WithoutZone(WallClock::UtcNow()), true);
}

UtcTime User::LastOnline() const {
    return DateText::AsUtc(Persistence::GetTimeFromPersistByKey(Constants::SaveKeys::LAST_ONLINE, true));
}

void User::AddItem(const Item& a_item) {
    if (a_item.id == UID_LIFE_INF && (a_item.type == TYPE_BOOST || a_item.type == TYPE_RESOURCE)) {
        // Assigned, not added: 30 after 50 leaves 30. This path raises e_onInfLivesAdded and
        // leaves the inventory alone.
        m_uData.timeUntilInfLives = a_item.amount;
        e_onInfLivesAdded.Raise(a_item);
    } else {
        m_uData.inv.Add(a_item);
    }
}

void User::AddItem(const std::vector<Item>& a_items) {
    for (const Item& item : a_items) AddItem(item);
}

// The inventory takes differences, so the wanted amount is turned into one: with 3 stored, 10 adds
// 7 and 1 adds -2. An item not stored yet is added whole.
void User::SetItem(const Item& a_item) {
    Item difference = a_item;
    if (const std::shared_ptr<Item> stored = GetItem(a_item.type, a_item.id)) {
        // Written straight into the stored item, so the new maximum is in place before Add runs.
        stored->max = a_item.max;
        difference.amount = SaturatingSubtract(a_item.amount, stored->amount);
    }
    m_uData.inv.Add(difference);
}

std::shared_ptr<Item> User::GetItem(std::string_view a_type, std::string_view a_id) const {
    return m_uData.inv.Get(a_type, a_id);
}

std::shared_ptr<Item> User::GetLives() const {
    return GetItem(TYPE_RESOURCE, UID_LIFE);
}

int User::ResourceAmount(std::string_view a_id) const {
    return AmountOf(GetItem(TYPE_RESOURCE, a_id));
}

int User::GetTotalKills() const {
    return AmountOf(m_uData.stats.Get(Constants::UserStats::TYPE_STAT, Constants::UserStats::UID_KILLS));
}

bool User::Has(std::string_view a_type, std::string_view a_uid, int a_amount) const {
    return m_uData.inv.Has(a_type, a_uid, a_amount);
}

bool User::Has(const std::vector<Item>& a_items) const {
    // Each item is tested by itself, and an empty list counts as covered.
    return std::ranges::all_of(a_items, [this](const Item& a_item) { return Has(a_item); });
}

bool User::HasAdsFree() const {
    return Has(Constants::Ads::Adsfree, Constants::Ads::Adsfree, 1);
}

bool User::Pay(const std::optional<Item>& a_cost) {
    return ToastUnless(a_cost && m_uData.inv.Remove(*a_cost, false));
}

bool User::Pay(const std::vector<Item>& a_costs) {
    return ToastUnless(m_uData.inv.Remove(a_costs, false));
}

bool User::UserCanBuy(int a_price, const std::string& a_id, bool a_autoRemove, bool a_showPopup) {
    const Item price{TYPE_RESOURCE, a_id, a_price};
    // With a_autoRemove the test is the payment itself: true means that the price has already been
    // taken, and the caller must not pay again. Without it nothing is removed.
    const bool covered = a_autoRemove ? m_uData.inv.Remove(price, false) : Has(price);
    return a_showPopup ? ToastUnless(covered) : covered;
}

void User::OnGameWin(const Item& a_reward) {
    m_uData.level = std::min(m_uData.level + 1, UserData::kMaxLevel);
    // Compares the level already raised above, so the win that reaches the opening level is the
    // first to count for the streak.
    if (m_uData.level >= QuelborConfigs::WinStreakOpenAtLvl() && m_uData.winStreak < UserData::kMaxWinStreak) {
        ++m_uData.winStreak;
    }
    AddItem(a_reward);
    AddItem(Item{TYPE_RESOURCE, CHEST_PROGRESS, 1});
    // Saved last, so that the reward and the chest's progress are included.
    GameInstance::Save();
}

Item User::ResetLevelProgress() {
    // SetItem turns the amount of 0 into a removal: a stored 7 becomes a difference of -7. The
    // caller gets the item built here, not the stored one.
    const Item progress{TYPE_RESOURCE, UID_LPROGRESS, 0, QuelborConfigs::GetProgressMax(0)};
    SetItem(progress);
    return progress;
}

}  // namespace Quelbor
