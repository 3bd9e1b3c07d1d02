#pragma once

#include "game/Scripts/Gameplay/Shelves/ShelfBox.h"

namespace Quelbor {

/// A box that sends its front ball to the back on every merge. A last ball stays in front.
class ShelfSlots final : public ShelfBox {
public:
    void BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator) override;

private:
    void Rotate();
};

}  // namespace Quelbor
