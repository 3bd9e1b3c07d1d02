#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Data/LevelData.h"

namespace Engine {
class Collider;
class SpriteRenderer;
}  // namespace Engine

namespace Quelbor {

class AdChain;
class BoostVisualVFX_Wand;
class LevelGenerator;
class Pickup;
class PickupItem;

/// The balls that share an id.
struct PickupGroup {
    int id;
    std::vector<Engine::Ref<Pickup>> balls;
};

/// One shelf of the board: a front line that is played, a hidden line behind it and a queue of lines to come.
class Shelf : public Engine::Component {
public:
    /// One entry a slot; an empty slot tests false.
    using Line = std::vector<Engine::Ref<Pickup>>;

    virtual void BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator);

    const Line& ActivePickups() const { return m_activePickups; }
    const Line& HiddenPickups() const { return m_hiddenPickups; }
    /// The balls of the front line, then those of the hidden line.
    std::vector<Engine::Ref<Pickup>> Pickups() const;
    /// The id of every ball, queued ones included.
    std::vector<int> AllIds() const;
    bool NotEmpty() const;
    bool IsFull() const { return !HasEmptySpace(); }
    bool HasEmptySpace() const { return GetEmptySpace() >= 0; }
    /// The first empty front slot, or -1.
    int GetEmptySpace() const;
    float PositionByIdx(int a_idx) const { return m_xPositions.at(a_idx); }
    /// Where in the world the foot of a ball in that front slot stands.
    Engine::Vec3 SlotPosition(int a_idx) const;
    bool IsLocked() const;
    virtual bool IsBox() const { return false; }
    virtual bool TakesLineOf(int a_entries) const { return a_entries <= std::ssize(m_xPositions); }

    bool IsInFront(const Pickup& a_pickup) const;
    /// The rule for picking up: a ball of the front line, unless the shelf is blocked.
    bool Offers(const Pickup& a_pickup) const { return !m_blocked && IsInFront(a_pickup); }
    /// The rule for dropping: not while the shelf is blocked or changing its line, nor once it is out of play.
    bool AcceptsDrops() const { return !m_blocked && !m_merging && !m_lineArriving && !m_retired; }

    /// Into the nearest free slot; false when that is the ball's own.
    bool PlaceThisHere(PickupItem& a_pickup);
    /// Swaps the ball with the nearest one of a full front line.
    bool PlaceThisHereWithSwitch(PickupItem& a_pickup);
    void EmptyMe(PickupItem& a_pickup, int a_oldIdx);
    /// The ball falls back to that x of the front line, and is put down there.
    static void SnapTo(Pickup& a_pickup, float a_x);
    virtual void CheckMerge();
    void BlockAll(bool a_block);
    /// Takes the shelf out of play and switches its parent off.
    void DestroyShelf();

    // For the boosts, in ShelfBoostServices.cpp.

    /// Depth 0 is the front line and 1 the hidden line. Groups stay in the order in which their ids are first met.
    void GetVisibleItems(std::vector<PickupGroup>& o_groups, int a_depth) const;
    /// Appends the balls that a shuffle deals among.
    void GetAllVisibleItems(std::vector<Engine::Ref<Pickup>>& o_pickups) const;
    /// Takes up to `o_amount` copies of the id out of the queue, and lowers it by as many.
    void ModifyClosedData(int a_idToFind, int& o_amount);
    void DestroyPickUp(Pickup& a_pickup);
    /// Gives each ball that a shuffle deals among a random id out of the list.
    void ReplacePickupWith(std::vector<int>& o_ids);
    /// Turns the first front ball; its former id, or -1 when there is no ball.
    int ChangeRandomItemTo(int a_newId);
    /// Turns every ball of the listed ids, queued ones included.
    void ChangeConcreteItemTo(int a_newId, const std::string& a_newVisualID, const std::vector<int>& a_ids,
                              BoostVisualVFX_Wand* a_visual = nullptr);

    void Describe(Engine::Fields& a_fields) override;

    /// The hidden line is shown dimmed; otherwise its balls look as those in front do.
    bool hasSecondRow = true;

protected:
    /// The last ball has left for good.
    virtual void OnShelfEmptied() {}
    /// A ball has been taken out, of any line.
    virtual void OnPickupTaken() {}
    virtual void MoveForward(Pickup& a_pickup);

    /// Moves the hidden line forward, if the front line is empty.
    void TryUnlockHiddenLine();
    /// No drop reaches the shelf from now on.
    void Retire();

    Line m_activePickups;
    Line m_hiddenPickups;
    ShelfData m_data;  ///< The lines still queued. None of them is empty.

private:
    /// Pads both lines to one entry a slot.
    void Validate();
    /// Fills a line that holds no ball from the queue.
    void CreateLineOnShelf(Line& o_line, bool a_active);
    void TryCreateHiddenLine();
    std::optional<int> GetClosestTo(const Pickup& a_pickup) const;
    std::optional<int> GetClosestToWithSwitch(const Pickup& a_pickup) const;
    void Store(Pickup& a_pickup, int a_slot);
    /// For three alike that came together without a drop; the player gets a moment to see them.
    void CheckMergeSoon();
    Engine::Task<> Merge();
    void RefreshColliders();
    void ReplacePickupRoutine(Pickup* a_pickup, std::vector<int>& o_ids);

    std::vector<float> m_xPositions;
    Engine::Ref<Engine::SceneObject> m_activeContainer;
    Engine::Ref<Engine::SceneObject> m_hiddenContainer;
    Engine::Ref<Engine::SpriteRenderer> m_blockingVeil;
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<AdChain> m_adChain;
    Engine::Ref<LevelGenerator> m_levelGenerator;
    bool m_blocked = false;
    bool m_merging = false;
    bool m_lineArriving = false;
    bool m_retired = false;
};

}  // namespace Quelbor
