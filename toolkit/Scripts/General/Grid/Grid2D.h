#pragma once

#include <vector>

#include "toolkit/Scripts/General/Grid/GridObject.h"

namespace Tavrik {

/// Square cells over the world's x-y plane, centred on the origin, with objects standing on blocks of them.
class Grid2D {
public:
    /// The answer that stands for no cell.
    static constexpr Engine::IVec2 NON_VALID_GRID_POS{-99999, -99999};

    Grid2D(int a_width, int a_height, float a_cellSize);

    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }
    /// The occupants, by column and then by row.
    const auto& GridArray() const { return m_cells; }

    /// On the grid and within the limits.
    bool IsValidGridPos(Engine::IVec2 a_cell) const;
    bool IsValidGridPos(int a_x, int a_y) const { return IsValidGridPos({a_x, a_y}); }
    /// The cell's centre, also for an invalid cell.
    Engine::Vec2 GetWorldPosition(Engine::IVec2 a_cell, bool& o_validFlag) const;
    Engine::Vec2 GetWorldPosition(int a_x, int a_y, bool& o_validFlag) const {
        return GetWorldPosition({a_x, a_y}, o_validFlag);
    }
    /// A point on a border belongs to the even cell.
    Engine::IVec2 GetGridPosition(Engine::Vec2 a_worldPosition, bool& o_validFlag) const;
    /// Any cell, whatever the limits.
    Engine::IVec2 GetRndPos() const;

    /// Replaces whatever stands on its block; false, and nothing changes, when a cell of that is invalid.
    bool SetGridObject(GridObject& a_placeObject);
    GridObject* GetGridObject(Engine::IVec2 a_cell) const;
    GridObject* GetGridObject(int a_x, int a_y) const { return GetGridObject({a_x, a_y}); }
    /// Clears the occupant's whole block and gives it; null when there is none or it is static.
    GridObject* RemoveObjectFromGrid(Engine::IVec2 a_gridPosition);

    bool IsCellFree(Engine::IVec2 a_cell) const { return IsValidGridPos(a_cell) && !GetGridObject(a_cell); }
    bool AreCellsFree(Engine::IVec2 a_gridPosition, Engine::IVec2 a_size) const;
    /// Searches a cross through the point's cell, or with the diagonal cells the whole square around it.
    Engine::IVec2 GetNearestFreeCell(Engine::Vec2 a_worldPosition, bool a_includeDiagonalCells,
                                     int a_searchDepth) const;

    /// The block of the cell's occupant, column by column, as far as it lies on the grid.
    std::vector<Engine::IVec2> GetObjectOccupiedCells(Engine::IVec2 a_position) const;
    std::vector<Engine::Vec3> GetObjectOccupiedCellsWorldPos(Engine::Vec3 a_position) const;

    void DrawDebugGrid() const;

    /// The lowest and highest valid column, then the lowest and highest valid row.
    Engine::Vec4 m_limits{-999, 999, -999, 999};

private:
    Engine::Vec2 CenterOf(Engine::IVec2 a_cell) const { return m_cellSize * Engine::Vec2{a_cell} + m_originOffset; }
    Engine::IVec2 CellAt(Engine::Vec2 a_worldPosition) const;
    bool IsValidBlock(Engine::IVec2 a_corner, Engine::IVec2 a_size) const;
    std::vector<Engine::IVec2> CellsOnGrid(Engine::IVec2 a_corner, Engine::IVec2 a_size) const;

    Engine::IVec2 m_size;
    float m_cellSize;
    Engine::Vec2 m_originOffset;  ///< The centre of cell (0, 0).
    std::vector<std::vector<Engine::Ref<GridObject>>> m_cells;
};

}  // namespace Tavrik
