#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/LootBoxes/GACHA.h"
#include "toolkit/Scripts/General/LootBoxes/LootBoxConfigSO.h"

namespace Tavrik {

/// The player's loot-box slots, which ripen in real time and are saved after every change.
/// It grants nothing itself: listeners grant the rewards that it reports.
class LootBoxController final : public Engine::Component {
public:
    using OnLootBoxUpdate = Engine::Event<const LootBoxStoreData&>;
    /// The box, how many of it were opened, and what they gave.
    using OnLootBoxReward = Engine::Event<const LootBoxData&, int, const std::vector<Item>&>;

    static constexpr std::string_view SAVE_FILE_KEY = "LootBoxesSaveKey";

    void BeginPlay();
    /// While on, the timers are brought up to date every second.
    void ToggleTickCoroutine(bool a_on);

    /// Takes the box a step further: it is idled, started, sped up by `a_amount` seconds or opened.
    void BoxAction(int a_slotIndex, int a_amount);
    void SetIdle(int a_slotIndex);
    void StartOpen(int a_slotIndex);
    void SpeedUp(int a_slotIndex, int a_amount);
    void OpenSlot(int a_slotIndex, bool a_multiBox);

    /// These open any box, in a slot or not, and leave it as it is.
    void OpenBox(const LootBoxData* a_openMe, int a_amount);
    void OpenMultiBox(const LootBoxData* a_openMe, int a_amount);

    /// The slot that it went to; -1, and an error, for an unknown id or when no slot is free.
    int AddBox(std::string_view a_newBoxId);
    void RemoveBoxFromSlot(int a_slotIndex);

    /// Null for an empty slot, and for an index outside the slots, which is logged.
    std::shared_ptr<LootBoxData> GetMyBox(int a_slotIndex) const;
    /// -1 when no slot is free.
    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;
    int OpeningBoxAmount(bool a_exceptSupply) const;
    bool OpeningLimitReached() const;

    /// Writes nothing before `BeginPlay`.
    void Save() const;

    void Describe(Engine::Fields& a_fields) override;

    OnLootBoxUpdate e_onInitDone;
    OnLootBoxUpdate e_onUpdate;
    OnLootBoxReward e_onLootBoxOpenReward;
    LootBoxConfigSO data;
    LootBoxStoreData playerBoxes;
    Engine::Ref<Tavrik::GACHA> GACHA;

private:
    void InitPlayerBoxes();
    void RipenSupplyBoxes();
    Engine::Task<> TickLoop();
    void UpdateTimers();
    void UpdateTimer(LootBoxData& a_box);
    void OnSlotsChanged();

    int SlotCount() const { return static_cast<int>(playerBoxes.slots.size()); }
    bool RequireSlot(int a_slotIndex) const;

    Engine::Routine m_tickRoutine;
    bool m_hasSlots = false;
    /// Boxes whose rewards are being reported. They are still in their slots, where a listener could open them again.
    std::vector<std::shared_ptr<LootBoxData>> m_beingOpened;
};

}  // namespace Tavrik
