/*
 * Keeps the player's slots and takes each box from new through idle and opening to ready.
 * BeginPlay loads or creates the slots; after that, changes made through the methods here end in
 * OnSlotsChanged, which tells the listeners and saves. Progress is derived from the stored start
 * time, so the tick only refreshes it. Opening a slot reports the rewards first, then restarts a
 * supply box or empties the slot.
 */
#include "toolkit/Scripts/General/LootBoxes/LootBoxController.h"

#include <algorithm>
#include <chrono>

#include "toolkit/Scripts/General/LootBoxes/SlotTemplate.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;
using namespace std::chrono;
using ExtensionMethods::IsEmpty;
using EState = LootBoxData::EState;

namespace {

constexpr double kTickSeconds = 1;

/// A start outside these could not be saved, or would read as no start.
constexpr UtcTime kEarliestStart = DateText::kNoUtcTime + seconds{1};
constexpr UtcTime kLatestStart = sys_days{year{9999} / 12 / 31};

}  // namespace

ENGINE_COMPONENT(LootBoxController);

void LootBoxController::BeginPlay() {
    // The reward tables must be ready first, since a listener of e_onInitDone may already open a
    // box.
    GACHA->Init(data.GACHAData);
    InitPlayerBoxes();
}

// A request for the state that the routine is already in is logged and changes nothing. On an
// inactive object, turning it on does nothing.
void LootBoxController::ToggleTickCoroutine(bool a_on) {
    if (a_on && m_tickRoutine.IsRunning()) {
        Log::Error("Tick Coroutine is already running!");
    } else if (!a_on && !m_tickRoutine.IsRunning()) {
        Log::Error("Unable to stop coroutine: Tick Coroutine is not running!");
    } else if (!a_on) {
        m_tickRoutine.Stop();
    } else if (Object().IsActive()) {
        // The first step comes once the handle is kept, so that a listener of that step can stop the routine.
        m_tickRoutine = StartRoutine(TickLoop());
        // TickLoop waits before its first update, so without this call the timers would stay out
        // of date for another second.
        UpdateTimers();
    }
}

void LootBoxController::BoxAction(int a_slotIndex, int a_amount) {
    const auto box = GetMyBox(a_slotIndex);
    if (IsEmpty(box.get())) return;
    switch (box->state) {
        case EState::NONE: break;
        case EState::NEW: SetIdle(a_slotIndex); break;
        case EState::IDLE: StartOpen(a_slotIndex); break;
        case EState::OPENING: SpeedUp(a_slotIndex, a_amount); break;
        case EState::READY_TO_OPEN: OpenSlot(a_slotIndex, false); break;
    }
}

void LootBoxController::SetIdle(int a_slotIndex) {
    const auto box = GetMyBox(a_slotIndex);
    if (IsEmpty(box.get())) return;
    box->state = EState::IDLE;
    OnSlotsChanged();
}

void LootBoxController::StartOpen(int a_slotIndex) {
    const auto box = GetMyBox(a_slotIndex);
    if (IsEmpty(box.get())) {
        Log::Error("Unablet o fidn box in slot! {}", a_slotIndex);
        return;
    }
    // Supply boxes neither count towards the limit nor are held back by it. With a limit of 1 and
    // one ordinary box opening, a second ordinary box is refused but a supply box still starts.
    if (!box->IsSupply() && OpeningLimitReached()) {
        Log::Error("Simultaneous opening boxes limit reached!");
        return;
    }
    box->timeLabel = WallClock::UtcNow();
    box->openConditions.amount = 0;
    box->state = EState::OPENING;
    OnSlotsChanged();
}

void LootBoxController::SpeedUp(int a_slotIndex, int a_amount) {
    const auto box = GetMyBox(a_slotIndex);
    // Without a start time there is nothing to move back.
    if (!box || box->timeLabel == DateText::kNoUtcTime) return;
    // Time is gained by moving the start: 60 seconds off a start at 12:00:00 makes it 11:59:00,
    // and the elapsed time grows by 60.
    box->timeLabel = std::clamp(box->timeLabel - seconds{a_amount}, kEarliestStart, kLatestStart);
    // If this completes the box, UpdateTimer already raises e_onUpdate, and the call below raises
    // it a second time.
    UpdateTimer(*box);
    OnSlotsChanged();
}

void LootBoxController::OpenSlot(int a_slotIndex, bool a_multiBox) {
    // The shared pointer keeps the box alive even if a listener removes it from its slot while the
    // rewards are reported.
    const auto box = GetMyBox(a_slotIndex);
    if (IsEmpty(box.get()) || std::ranges::count(m_beingOpened, box) > 0) return;

    m_beingOpened.push_back(box);
    if (a_multiBox) {
        OpenMultiBox(box.get(), 1);
    } else {
        OpenBox(box.get(), 1);
    }
    // Openings that listeners start for other boxes push and pop in pairs, so the last entry is
    // this box again.
    m_beingOpened.pop_back();

    // A listener may have taken the box out, and put another in its place.
    if (GetMyBox(a_slotIndex) != box) return;
    if (box->IsSupply()) {
        StartOpen(a_slotIndex);
    } else {
        RemoveBoxFromSlot(a_slotIndex);
    }
}

void LootBoxController::OpenBox(const LootBoxData* a_openMe, int a_amount) {
    if (!a_openMe) return;
    // Opening 2 boxes with a rewardAmount of 3 asks for 6 draws. An unknown table still raises the
    // event, with an empty list.
    const auto rewards = GACHA->OpenBox(a_openMe->gachaId, SaturatingMultiply(a_amount, a_openMe->rewardAmount));
    e_onLootBoxOpenReward.Raise(*a_openMe, a_amount, rewards.value_or(std::vector<Item>{}));
}

void LootBoxController::OpenMultiBox(const LootBoxData* a_openMe, int a_amount) {
    if (a_openMe) e_onLootBoxOpenReward.Raise(*a_openMe, a_amount, GACHA->OpenMultiBox(a_openMe->gachaId));
}

int LootBoxController::AddBox(std::string_view a_newBoxId) {
    const LootBoxData* definition = data.GetBox(a_newBoxId);
    if (!definition) {
        Log::Error("Unable to find loot box by UID: {}", a_newBoxId);
        return -1;
    }
    const int index = FreeSlotIndex();
    if (index < 0) {
        Log::Error("There is no free slot!");
        return -1;
    }
    // The slot gets a copy, since its state and timer change while the definition must stay as
    // configured.
    playerBoxes.slots[index] = LootBoxData::CopyOf(definition);
    playerBoxes.slots[index]->state = EState::NEW;
    OnSlotsChanged();
    return index;
}

void LootBoxController::RemoveBoxFromSlot(int a_slotIndex) {
    if (!RequireSlot(a_slotIndex)) return;
    playerBoxes.slots[a_slotIndex] = nullptr;
    OnSlotsChanged();
}

std::shared_ptr<LootBoxData> LootBoxController::GetMyBox(int a_slotIndex) const {
    return RequireSlot(a_slotIndex) ? playerBoxes.slots[a_slotIndex] : nullptr;
}

int LootBoxController::FreeSlotIndex() const {
    for (int i = 0; i < SlotCount(); ++i) {
        if (IsEmpty(playerBoxes.slots[i].get())) return i;
    }
    return -1;
}

int LootBoxController::FreeSlotsAmount() const {
    return static_cast<int>(std::ranges::count_if(playerBoxes.slots, std::logical_not{}));
}

int LootBoxController::OpeningBoxAmount(bool a_exceptSupply) const {
    return static_cast<int>(std::ranges::count_if(playerBoxes.slots, [&](const auto& a_box) {
        return !IsEmpty(a_box.get()) && a_box->state == EState::OPENING && !(a_exceptSupply && a_box->IsSupply());
    }));
}

bool LootBoxController::OpeningLimitReached() const {
    // A limit of 0 keeps every box except supply boxes from being started.
    return OpeningBoxAmount(true) >= playerBoxes.simultaneousOpeningBoxesCount;
}

void LootBoxController::Save() const {
    // Until the slots are set up, playerBoxes holds none, and writing it would replace an earlier
    // save.
    if (m_hasSlots) Persistence::SaveEncrypted(SAVE_FILE_KEY, playerBoxes);
}

void LootBoxController::Describe(Fields& a_fields) {
    a_fields.Required("data", data);
    a_fields.Required("GACHA", GACHA);
}

void LootBoxController::InitPlayerBoxes() {
    const auto saved = Persistence::GetEncrypted<LootBoxStoreData>(SAVE_FILE_KEY);
    m_hasSlots = true;
    // Merge pairs saved and template slots by index, so the counts must match. With a different
    // count the saved slots are dropped and new ones are made.
    if (saved && saved->slots.size() == data.storeDataSettings.slots.size()) {
        playerBoxes = SlotTemplate::Merge(data, *saved);
    } else {
        Log::Warning("Init new Loot boxes store for player!");
        playerBoxes = SlotTemplate::NewSlots(data);
        RipenSupplyBoxes();
    }
    // Listeners get the complete set of slots before the loop below starts any supply box and
    // raises e_onUpdate for it.
    e_onInitDone.Raise(playerBoxes);

    for (int i = 0; i < SlotCount(); ++i) {
        const auto box = GetMyBox(i);
        // Supply boxes start without the player. One that was saved while opening keeps its start
        // time, so the time away counts.
        if (box && box->IsSupply() && (box->state == EState::NONE || box->state == EState::IDLE)) StartOpen(i);
    }
    // The merge may have changed slots without starting a box, in which case nothing has been
    // saved yet.
    Save();
}

// Lets a new player open the supply boxes at once. With a max of 3600 the start moves back one
// hour, UpdateTimer finds 3600 of 3600 seconds, and the box becomes READY_TO_OPEN.
void LootBoxController::RipenSupplyBoxes() {
    for (int i = 0; i < SlotCount(); ++i) {
        const auto box = GetMyBox(i);
        if (!box || !box->IsSupply()) continue;
        // SpeedUp ignores a box without a start time, so one is set first.
        box->timeLabel = WallClock::UtcNow();
        SpeedUp(i, box->openConditions.max);
    }
}

Task<> LootBoxController::TickLoop() {
    while (true) {
        co_await Wait(kTickSeconds);
        UpdateTimers();
    }
}

void LootBoxController::UpdateTimers() {
    for (int i = 0; i < SlotCount(); ++i) {
        // UpdateTimer may call listeners that empty this slot, and the shared pointer keeps the
        // box valid until it returns.
        const auto box = GetMyBox(i);
        if (box && box->state == EState::OPENING) UpdateTimer(*box);
    }
}

void LootBoxController::UpdateTimer(LootBoxData& a_box) {
    // Recomputed from the start rather than counted up, so missed ticks lose no time. The value is
    // rounded to the nearest second: 9.6 seconds count as 10 and complete a box with a max of 10.
    a_box.openConditions.amount = Saturate(round<seconds>(WallClock::UtcNow() - a_box.timeLabel).count());
    // Progress alone is neither announced nor saved, since the saved start time is enough to work
    // it out again.
    if (a_box.openConditions.amount < a_box.openConditions.max) return;
    a_box.state = EState::READY_TO_OPEN;
    OnSlotsChanged();
}

void LootBoxController::OnSlotsChanged() {
    // Listeners run before the save, so what they change in the slots is part of it.
    e_onUpdate.Raise(playerBoxes);
    Save();
}

bool LootBoxController::RequireSlot(int a_slotIndex) const {
    const bool exists = a_slotIndex >= 0 && a_slotIndex < SlotCount();
    // RemoveBoxFromSlot comes through here too, so this text does not prove that GetMyBox was the
    // caller.
    if (!exists) Log::Error("GetMyBox -> Bad Parameters!");
    return exists;
}

}  // namespace Tavrik
