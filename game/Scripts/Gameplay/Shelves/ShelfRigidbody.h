#pragma once

#include "game/Scripts/Gameplay/Shelves/Shelf.h"

namespace Quelbor {

/// A shelf that vanishes with its holder once it is empty, so that those stacked on it fall.
class ShelfRigidbody final : public Shelf {
private:
    void OnShelfEmptied() override { StartTask(Vanish()); }
    Engine::Task<> Vanish();
};

}  // namespace Quelbor
