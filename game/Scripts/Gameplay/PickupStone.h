#pragma once

#include <vector>

#include "game/Scripts/Gameplay/Pickup.h"

namespace Quelbor {

/// A ball cased in stone: each merge on the board knocks off one part, from the last to the first.
class PickupStone final : public Pickup {
public:
    void Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf) override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnMerge();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_parts;
    int m_idx = 0;  ///< Parts still attached.
};

}  // namespace Quelbor
