#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/ItemStore.h"
#include "toolkit/Scripts/General/Quests/QuestSet.h"
#include "toolkit/Scripts/General/Quests/QuestsSaveData.h"
#include "toolkit/Scripts/Utils/WithTickingCoroutine.h"

namespace Tavrik {

/// Tracks the quests that the player owns as items. Progress follows the stores at once; quests are completed, removed
/// and added at a tick.
class QuestsController final : public WithTickingCoroutine {
public:
    static constexpr std::string_view QUEST_ITEM_TYPE = "QUEST";

    /// Without a store for them, no completion rewards are paid. The caller reads the save, from `SaveKeys::QUESTS`.
    void BeginPlay(QuestsConfig a_config, std::vector<Engine::Ref<ItemStore>> a_storesToListen,
                   Engine::Ref<ItemStore> a_storeForCompletionReward, const std::optional<QuestsSaveData>& a_saveData);
    void EndPlay();

    /// These two know the active quests only.
    std::vector<std::shared_ptr<Quest>> AllQuests() const { return m_quests.Snapshot(); }
    std::shared_ptr<Quest> Get(std::string_view a_id) const { return m_quests.Find(a_id); }
    int GetCompletedQuestsAmount() const { return m_completedQuests.Size(); }

    /// Pins an active quest; an empty id clears the pin.
    void SetPriorityQuest(std::string_view a_questId);
    /// The pinned quest, or else the first of the highest priority, completed ones first when they are included.
    std::shared_ptr<Quest> GetMostRelevantQuest(bool a_inlcudeCompleted, std::string_view a_excludeQuest = {}) const;

    void CompleteRewardClaimed(const Quest& a_quest);
    /// What the caller is to grant, once; none unless the quest is complete. The quest's item stays in its store, and
    /// starts the quest anew at the next `BeginPlay` unless the caller removes it.
    std::optional<std::vector<Item>> ClaimReward(std::string_view a_questId);

    /// Writes nothing before `BeginPlay`.
    void Save() const;

    Engine::Event<Quest&> e_onQuestAdd;
    Engine::Event<Quest&> e_onQuestComplete;
    Engine::Event<Quest&> e_onQuestRemove;
    /// Also raised when the pin changes, with null when it is cleared.
    Engine::Event<Quest*> e_onQuestProgress;

private:
    void TickRoutine() override;
    void CompleteQuests();
    void PayCompletionReward(Quest& a_quest);
    void RemoveClaimedQuests();
    void AddPendingQuests();

    void OnItemChange(const Item& a_item, int a_delta, bool a_isNew);
    void OnQuestProgress(Quest& a_quest, const Item& a_progress, int a_amount);
    void OnQuestComplete(Quest& a_quest);

    void AddQuest(QuestSet& o_set, const Item& a_item, const std::optional<QuestsSaveData>& a_saveData);
    std::vector<std::shared_ptr<Item>> HeldItems() const;
    QuestsSaveData GetDataForSave() const;

    std::optional<QuestsConfig> m_config;
    std::vector<Engine::Ref<ItemStore>> m_stores;
    QuestSet m_quests;
    QuestSet m_completedQuests;  ///< Not yet claimed.
    QuestSet m_addQuests;        ///< Waiting for the next tick.
    Engine::Ref<ItemStore> m_completionRewardStore;
    std::shared_ptr<Quest> m_priorityQuest;
};

}  // namespace Tavrik
