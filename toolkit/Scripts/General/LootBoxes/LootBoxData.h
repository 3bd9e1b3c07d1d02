#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"

namespace Tavrik {

/// One loot box: a definition, or the player's own in a slot.
struct LootBoxData {
    /// The values are saved.
    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };

    /// An empty box when there is no source.
    static std::shared_ptr<LootBoxData> CopyOf(const LootBoxData* a_other);

    /// A supply box keeps its slot, and starts again whenever it has been opened.
    bool IsSupply() const;

    /// The members of data and saves alike; see `DataMembers`.
    template <class M>
    void Members(M& a_members);
    void Describe(Engine::Fields& a_fields);
    void DescribeSaved(SavedFields& a_fields);

    std::string id;
    Item openConditions;  ///< `amount` seconds have passed of the `max` that the opening takes.
    std::string gachaId;  ///< The reward table or the multi-box that it opens.
    EState state = EState::NONE;
    Engine::UtcTime timeLabel = DateText::kNoUtcTime;  ///< When the opening started, moved back by speed-ups.
    int rewardAmount = 0;                              ///< Draws for each opening.
};

/// A slot in a data file: a box, or null.
bool ReadData(const Engine::DataNode& a_node, std::shared_ptr<LootBoxData>& o_value);

/// A row of slots: the player's, or the template for them.
struct LootBoxStoreData {
    std::vector<std::shared_ptr<LootBoxData>> slots;  ///< Null where a slot is empty.
    int simultaneousOpeningBoxesCount = 0;            ///< Supply boxes do not count.

    /// The members of data and saves alike; see `DataMembers`.
    template <class M>
    void Members(M& a_members);
    void Describe(Engine::Fields& a_fields);
    void DescribeSaved(SavedFields& a_fields);
};

namespace ExtensionMethods {

inline bool IsEmpty(const LootBoxData* a_box) {
    return !a_box || a_box->id.empty();
}

}  // namespace ExtensionMethods

}  // namespace Tavrik
