#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class Canvas;
class Collider;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Quelbor {

class Shelf;

/// A ball on a shelf: its id, its flag and its animations. Its origin is its foot.
class Pickup : public Engine::Component {
public:
    virtual void Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf);
    /// Decides where a dropped ball goes.
    virtual void TryToFitSomewhere() { ReturnFoodToWhereItWas(); }
    virtual void OnPickedUp();
    virtual void OnPutDown();

    Shelf* CurrentShelf() const { return m_currentShelf.Get(); }
    void SetCurrentShelf(Shelf* a_shelf);
    int PosOnShelf() const { return m_posOnShelf; }
    void SetPos(int a_slot) { m_posOnShelf = a_slot; }
    void SetNewID(int a_id, std::string a_visualID);
    bool IsUnknown() const { return m_unknown; }
    const Engine::SpriteRenderer& Body() const { return *m_spriteRenderer; }
    const Engine::Sprite* GetSprite() const;

    /// In a front line or on its way there, or on a shelf without a second row.
    bool IsActive() const { return m_isActive; }
    /// Gives the ball the look of a front line or of a hidden one.
    virtual void SetActive(bool a_active, bool a_unknown);
    void SetActive(bool a_active) { SetActive(a_active, m_unknown); }
    bool CanBePickedUp() const;
    void EnableCollider(bool a_on);
    void RefreshCollider() { EnableCollider(CanBePickedUp()); }

    void SetTrigger(std::string_view a_name);
    /// Slides to that x of its line, in place of any move under way.
    void MoveForward(float a_pos, float a_duration, float a_delay, std::function<void()> a_callback = {});
    /// Snaps into the slot that it belongs to, and is put down there.
    void ReturnFoodToWhereItWas();
    /// Becomes another id with a burst.
    void ChangeTo(int a_newId, std::string a_visualID);
    /// Reappears under the flag that a shuffle has dealt it.
    void AnimateReplacement();
    /// For a ball that its shelf has let go; it ends in the pool.
    void DoMergeAnimation();
    /// For a ball that its shelf has let go: back to the pool at once.
    void Remove();

    void Describe(Engine::Fields& a_fields) override;

    int ID = 0;            ///< Balls of one id merge.
    std::string visualID;  ///< The country code of its flag.
    Engine::Event<> e_onLeftBoard;

protected:
    virtual Engine::Task<> InitSpriteRoutine(bool a_active);
    /// Loads what the ball wears for its country, other than the flag.
    virtual void LoadOutfit() {}
    virtual void DoFaceConnect() {}

    Engine::Ref<Engine::Animator> m_animator;

private:
    void LoadCountry();
    void LeaveBoard();
    Engine::Task<> MergeInTheMiddle();

    Engine::Ref<Engine::Collider> m_collider;
    /// Lifts the ball above the level's display from the moment the finger takes it until it is put down.
    Engine::Ref<Engine::Canvas> m_inHand;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
    Engine::Curve m_mergeCurve;
    Engine::Ref<Shelf> m_currentShelf;
    Engine::Tween m_move;
    int m_posOnShelf = -1;
    bool m_unknown = false;
    bool m_isActive = false;
    bool m_looksActive = false;  ///< Follows `m_isActive` once a move forward has ended.
};

}  // namespace Quelbor
