/*
 * Moves quests through three sets: pending, active and completed. Store changes reach
 * OnItemChange, which advances the active quests and queues one for a quest item gained; the tick
 * then completes quests, removes claimed ones and adds pending ones, in that order. ClaimReward
 * runs the same steps at once. Listeners may change the sets during an event, so the steps walk
 * snapshots and ask the set again before acting. BeginPlay must come first, as it provides the
 * config that AddQuest reads.
 */
#include "toolkit/Scripts/General/Quests/QuestsController.h"

#include "toolkit/Scripts/General/Persistence.h"

namespace Tavrik {

using namespace Engine;

namespace {

std::shared_ptr<Quest> HighestPriority(const QuestSet& a_quests, bool a_includeCompleted, std::string_view a_exclude) {
    std::shared_ptr<Quest> best;
    for (const auto& quest : a_quests.Snapshot()) {
        if (!a_exclude.empty() && quest->Id() == a_exclude) continue;
        if (!a_includeCompleted && quest->Completed()) continue;
        // Starting from -1 shuts out negative priorities, and the strict comparison lets the
        // earlier quest win a tie: of 2, 5 and 5, the first 5 is returned.
        if (quest->data.priority > (best ? best->data.priority : -1)) best = quest;
    }
    return best;
}

}  // namespace

ENGINE_COMPONENT(QuestsController);

void QuestsController::BeginPlay(QuestsConfig a_config, std::vector<Ref<ItemStore>> a_storesToListen,
                                 Ref<ItemStore> a_storeForCompletionReward,
                                 const std::optional<QuestsSaveData>& a_saveData) {
    // Must run before m_stores is replaced, since EndPlay needs the old list to drop its
    // subscriptions.
    EndPlay();
    m_config = std::move(a_config);
    m_stores = std::move(a_storesToListen);
    m_completionRewardStore = std::move(a_storeForCompletionReward);
    m_quests = m_completedQuests = m_addQuests = {};
    m_priorityQuest = nullptr;

    for (const Ref<ItemStore>& store : m_stores) {
        if (store) store->e_onItemChange.Subscribe(*this, &QuestsController::OnItemChange);
    }
    for (const auto& item : HeldItems()) {
        // Quests for items already held go straight into the active set, with the save data; those
        // gained later wait in m_addQuests.
        if (item->type == QUEST_ITEM_TYPE) AddQuest(m_quests, *item, a_saveData);
    }
    ToggleTickCoroutine(true);
}

void QuestsController::EndPlay() {
    ToggleTickCoroutine(false);
    for (const Ref<ItemStore>& store : m_stores) {
        if (store) store->e_onItemChange.Unsubscribe(*this);
    }
}

void QuestsController::SetPriorityQuest(std::string_view a_questId) {
    const std::shared_ptr<Quest> quest = a_questId.empty() ? nullptr : Get(a_questId);
    // An unknown id leaves the present choice alone; an empty one clears it and raises the event
    // with null.
    if (!quest && !a_questId.empty()) return;
    m_priorityQuest = quest;
    e_onQuestProgress.Raise(quest.get());
}

std::shared_ptr<Quest> QuestsController::GetMostRelevantQuest(bool a_inlcudeCompleted,
                                                              std::string_view a_excludeQuest) const {
    // The chosen quest wins outright, even when it is completed or is the one to exclude.
    if (m_priorityQuest) return m_priorityQuest;
    if (a_inlcudeCompleted) {
        if (auto completed = HighestPriority(m_completedQuests, true, a_excludeQuest)) return completed;
    }
    return HighestPriority(m_quests, a_inlcudeCompleted, a_excludeQuest);
}

void QuestsController::CompleteRewardClaimed(const Quest& a_quest) {
    if (const auto completed = m_completedQuests.Find(a_quest.Id())) completed->state.completeRewardClaimed = true;
}

std::optional<std::vector<Item>> QuestsController::ClaimReward(std::string_view a_questId) {
    // Completes first, so that a quest whose targets were met since the last tick can be claimed
    // now.
    CompleteQuests();
    const std::shared_ptr<Quest> quest = m_completedQuests.Find(a_questId);
    if (!quest || quest->state.claimRewardClaimed) return std::nullopt;
    quest->state.claimRewardClaimed = true;
    // Takes the claimed quest out of its set at once; the local pointer keeps it alive for the
    // return below.
    TickRoutine();
    return quest->data.claimReward;
}

void QuestsController::Save() const {
    // Before the first BeginPlay there is no config, and saving then would replace the stored
    // quests with an empty list.
    if (m_config) Persistence::SaveEncrypted(Constants::SaveKeys::QUESTS, GetDataForSave());
}

// A listener may claim, and so run a tick inside this one: each step passes over what is no longer in its set.
void QuestsController::TickRoutine() {
    CompleteQuests();
    RemoveClaimedQuests();
    AddPendingQuests();
}

void QuestsController::CompleteQuests() {
    std::vector<std::shared_ptr<Quest>> completed = m_quests.Snapshot();
    std::erase_if(completed, [](const auto& a_quest) { return !a_quest->Completed(); });
    // The whole batch is entered as completed and paid before this run raises its first completion
    // event. Until the second loop removes it, a quest stands in both sets.
    for (const auto& quest : completed) {
        if (!m_quests.Holds(quest)) continue;
        m_completedQuests.Add(quest);
        PayCompletionReward(*quest);
    }
    for (const auto& quest : completed) {
        // Remove succeeds once for a quest, so a nested run that got here first does not make the
        // event go out twice.
        if (m_quests.Remove(quest)) e_onQuestComplete.Raise(*quest);
    }
}

void QuestsController::PayCompletionReward(Quest& a_quest) {
    if (!m_completionRewardStore || a_quest.state.completeRewardClaimed) return;
    for (const Item& reward : a_quest.data.completeReward) {
        if (m_completionRewardStore->Has(reward.type, reward.id, 1)) {
            Log::Error("Something went wrong! Complete reward already in store... {}", reward.ToString());
        }
    }
    // Marked first, so that a listener of the store that claims or saves cannot have it paid again.
    a_quest.state.completeRewardClaimed = true;
    m_completionRewardStore->Add(a_quest.data.completeReward);
}

void QuestsController::RemoveClaimedQuests() {
    for (const auto& quest : m_completedQuests.Snapshot()) {
        if (!quest->state.claimRewardClaimed || !m_completedQuests.Remove(quest)) continue;
        if (m_priorityQuest && *m_priorityQuest == *quest) m_priorityQuest = nullptr;
        e_onQuestRemove.Raise(*quest);
    }
}

void QuestsController::AddPendingQuests() {
    for (const auto& quest : m_addQuests.Snapshot()) {
        if (!m_addQuests.Remove(quest)) continue;
        m_quests.Add(quest);
        if (quest->data.aim == QuestData::EQuestAim::ITEM_AMOUNT) {
            // Changes made while the quest was pending passed it by, so it reads what is held now.
            // The aim ITEM_AMOUNT ignores the delta, hence the 0.
            for (const auto& item : HeldItems()) quest->ItemChange(*item, 0);
        }
        e_onQuestAdd.Raise(*quest);
    }
}

void QuestsController::OnItemChange(const Item& a_item, int a_delta, bool /*a_isNew*/) {
    for (const auto& quest : m_quests.Snapshot()) {
        // A completed quest is frozen: one that reached 10 of 10 stays complete when the amount
        // held falls to 4 before the tick.
        if (!quest->Completed()) quest->ItemChange(a_item, a_delta);
    }
    if (a_delta > 0 && a_item.type == QUEST_ITEM_TYPE) AddQuest(m_addQuests, a_item, std::nullopt);
}

void QuestsController::OnQuestProgress(Quest& a_quest, const Item& /*a_progress*/, int /*a_amount*/) {
    e_onQuestProgress.Raise(&a_quest);
}

void QuestsController::OnQuestComplete(Quest& a_quest) {
    a_quest.e_onQuestProgressUpdate.Unsubscribe(*this);
    a_quest.e_onQuestComplete.Unsubscribe(*this);
}

void QuestsController::AddQuest(QuestSet& o_set, const Item& a_item, const std::optional<QuestsSaveData>& a_saveData) {
    const std::shared_ptr<QuestData> data = m_config->GetQuestData(a_item.TypeIDPair(), false);
    const std::shared_ptr<Quest> quest = QuestsStatics::CreateQuest(data.get(), a_saveData);
    if (!quest) return;
    quest->e_onQuestProgressUpdate.Subscribe(*this, &QuestsController::OnQuestProgress);
    quest->e_onQuestComplete.Subscribe(*this, &QuestsController::OnQuestComplete);
    o_set.Add(quest);
}

std::vector<std::shared_ptr<Item>> QuestsController::HeldItems() const {
    std::vector<std::shared_ptr<Item>> held;
    for (const Ref<ItemStore>& store : m_stores) {
        if (!store || !store->Data()) continue;
        for (const auto& [type, items] : *store->Data()) {
            // Collecting pointers in a list of its own lets callers walk the items while listeners
            // change the stores.
            for (const auto& [id, item] : items) held.push_back(item);
        }
    }
    return held;
}

QuestsSaveData QuestsController::GetDataForSave() const {
    QuestsSaveData data;
    // Pending quests are left out of the save; BeginPlay makes quests from the items held.
    for (const auto& quest : m_quests.Snapshot()) data.Add(*quest);
    for (const auto& quest : m_completedQuests.Snapshot()) data.Add(*quest);
    return data;
}

}  // namespace Tavrik
