#pragma once

#include <string_view>

#include "game/Scripts/Gameplay/Pickup.h"

namespace Engine {
class SortingGroup;
}

namespace Quelbor {

/// The ball that the game plays with: it has a face, a hat and a question mark, and can be dropped on any shelf.
class PickupItem final : public Pickup {
public:
    void Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf) override;
    void TryToFitSomewhere() override;
    void OnPickedUp() override;
    void OnPutDown() override;

    using Pickup::SetActive;
    void SetActive(bool a_active, bool a_unknown) override;
    void SetNewShelfAndPos(Shelf* a_shelf, int a_slot);

    void Describe(Engine::Fields& a_fields) override;

private:
    void LoadOutfit() override;
    void DoFaceConnect() override;
    bool TryToFitOn(Shelf& a_shelf);

    Engine::Ref<Engine::SortingGroup> m_group;  ///< Lifts the ball above the others while it is held or merging.
    Engine::Ref<Engine::SpriteRenderer> m_unknownQuestionMark;
    Engine::Ref<Engine::SpriteRenderer> m_hat;
    Engine::Ref<Engine::SpriteRenderer> m_accessory;
    Engine::Ref<Engine::SpriteRenderer> m_face;
};

}  // namespace Quelbor
