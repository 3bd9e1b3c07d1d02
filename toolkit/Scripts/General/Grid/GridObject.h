#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// An object that stands on a block of a grid's cells.
class GridObject final : public Engine::Component {
public:
    /// Remembers both, and moves the object there.
    void SetPos(Engine::Vec3 a_newWorldPosition, Engine::IVec2 a_newGridPosition);
    /// Moves it back to where it was last set.
    void ResetPos() { Object().SetPosition(worldPosition); }

    void Describe(Engine::Fields& a_fields) override;

    Engine::IVec2 sizeInCells{0};
    Engine::IVec2 gridPosition{0};  ///< The block's lowest column and row.
    Engine::Vec3 worldPosition{0};
    bool isStatic = false;  ///< Never removed from the grid.
};

}  // namespace Tavrik
