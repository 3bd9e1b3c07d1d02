/*
 * Maps world positions to cells of a grid centred on the world's origin, and records which object
 * holds each cell. An object is entered in all the cells of its block, and its own `gridPosition`
 * and `sizeInCells` later tell which cells to clear. Methods that take a cell check it with
 * `IsValidGridPos` before they index `m_cells`; blocks are checked by `IsValidBlock` or clipped by
 * `CellsOnGrid`.
 */
#include "toolkit/Scripts/General/Grid/Grid2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/DebugLines.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

namespace {

/// The first cell past the block on each axis.
IVec2 BlockEnd(IVec2 a_corner, IVec2 a_size) {
    // Saturating, so that a huge size cannot overflow into a negative end.
    return {SaturatingAdd(a_corner.x, a_size.x), SaturatingAdd(a_corner.y, a_size.y)};
}

/// The steps from a cell to those that are searched around it. Of two equally near cells the earlier wins.
std::vector<IVec2> SearchSteps(int a_depth, bool a_includeDiagonals) {
    std::vector<IVec2> steps;
    for (int i = 0; i <= a_depth; ++i) {
        for (int j = 0; j <= a_depth; ++j) {
            // Without diagonals this covers just the row and column through the start; with them,
            // the full square, 3 by 3 for a depth of 1. Steps repeat, which does no harm, as a
            // cell must be strictly nearer to win.
            steps.insert(steps.end(), {{-i, 0}, {i, 0}, {0, j}, {0, -j}});
            if (a_includeDiagonals) steps.insert(steps.end(), {{-i, j}, {i, j}, {-i, -j}, {i, -j}});
        }
    }
    return steps;
}

}  // namespace

// The offset is the centre of cell (0, 0): 4 cells of size 1 give 0.5 * (1 - 4) = -1.5, so centres
// run from -1.5 to 1.5. Negative sizes become 0. `m_size` must be declared before the members
// computed from it.
Grid2D::Grid2D(int a_width, int a_height, float a_cellSize)
    : m_size(std::max(a_width, 0), std::max(a_height, 0)),
      m_cellSize(a_cellSize),
      m_originOffset(a_cellSize / 2 * Vec2{1 - m_size}),
      m_cells(m_size.x, std::vector<Ref<GridObject>>(m_size.y)) {}

bool Grid2D::IsValidGridPos(IVec2 a_cell) const {
    const Rect limits{{m_limits.x, m_limits.z}, {m_limits.y, m_limits.w}};
    return a_cell.x >= 0 && a_cell.x < m_size.x && a_cell.y >= 0 && a_cell.y < m_size.y && limits.Contains(a_cell);
}

// The position is computed for an invalid cell too, whereas `GetGridPosition` returns
// `NON_VALID_GRID_POS`.
Vec2 Grid2D::GetWorldPosition(IVec2 a_cell, bool& o_validFlag) const {
    o_validFlag = IsValidGridPos(a_cell);
    return CenterOf(a_cell);
}

IVec2 Grid2D::GetGridPosition(Vec2 a_worldPosition, bool& o_validFlag) const {
    const IVec2 cell = CellAt(a_worldPosition);
    o_validFlag = IsValidGridPos(cell);
    return o_validFlag ? cell : NON_VALID_GRID_POS;
}

// Neither the limits nor the occupants are looked at.
IVec2 Grid2D::GetRndPos() const {
    return {Random::Range(0, m_size.x), Random::Range(0, m_size.y)};
}

// The caller sets `gridPosition` first. Occupants are overwritten without a check; `AreCellsFree`
// is the test for that.
bool Grid2D::SetGridObject(GridObject& a_placeObject) {
    const IVec2 corner = a_placeObject.gridPosition;
    if (!IsValidGridPos(corner) || !IsValidBlock(corner, a_placeObject.sizeInCells)) return false;
    for (const IVec2 cell : CellsOnGrid(corner, a_placeObject.sizeInCells)) m_cells[cell.x][cell.y] = a_placeObject;
    return true;
}

GridObject* Grid2D::GetGridObject(IVec2 a_cell) const {
    return IsValidGridPos(a_cell) ? m_cells[a_cell.x][a_cell.y].Get() : nullptr;
}

// Any cell of the object will do. Its position and size must be the same as when it was set, or
// the wrong cells are cleared. Static objects stay.
GridObject* Grid2D::RemoveObjectFromGrid(IVec2 a_gridPosition) {
    GridObject* occupant = GetGridObject(a_gridPosition);
    if (!occupant || occupant->isStatic) return nullptr;
    for (const IVec2 cell : GetObjectOccupiedCells(a_gridPosition)) m_cells[cell.x][cell.y] = nullptr;
    return occupant;
}

// The block is checked first because `CellsOnGrid` drops cells outside the grid, and an
// overhanging block would otherwise pass as free.
bool Grid2D::AreCellsFree(IVec2 a_gridPosition, IVec2 a_size) const {
    return IsValidBlock(a_gridPosition, a_size) &&
           std::ranges::all_of(CellsOnGrid(a_gridPosition, a_size), [&](IVec2 a_cell) { return IsCellFree(a_cell); });
}

IVec2 Grid2D::GetNearestFreeCell(Vec2 a_worldPosition, bool a_includeDiagonalCells, int a_searchDepth) const {
    constexpr float kFarthestSquared = 999999;
    const IVec2 start = CellAt(a_worldPosition);
    IVec2 nearest = NON_VALID_GRID_POS;
    if (!IsValidGridPos(start)) return nearest;

    float nearestSquared = kFarthestSquared;
    // Steps longer than the larger side leave the grid anyway. A depth of 0 tries the start cell
    // alone, and a negative one finds nothing.
    const int depth = std::min(a_searchDepth, std::max(m_size.x, m_size.y));
    for (const IVec2 step : SearchSteps(depth, a_includeDiagonalCells)) {
        // Measured from the exact position, not from the centre of the start cell, so the side of
        // the cell it lies on decides between neighbours.
        const Vec2 way = CenterOf(start + step) - a_worldPosition;
        if (!IsCellFree(start + step) || glm::dot(way, way) >= nearestSquared) continue;
        nearest = start + step;
        nearestSquared = glm::dot(way, way);
    }
    return nearest;
}

std::vector<IVec2> Grid2D::GetObjectOccupiedCells(IVec2 a_position) const {
    const GridObject* occupant = GetGridObject(a_position);
    return occupant ? CellsOnGrid(occupant->gridPosition, occupant->sizeInCells) : std::vector<IVec2>{};
}

std::vector<Vec3> Grid2D::GetObjectOccupiedCellsWorldPos(Vec3 a_position) const {
    std::vector<Vec3> centers;
    for (const IVec2 cell : GetObjectOccupiedCells(CellAt(a_position))) centers.emplace_back(CenterOf(cell), 0);
    return centers;
}

void Grid2D::DrawDebugGrid() const {
    // Half a cell below the centre on both axes, so cell `m_size`, one past the last, gives the
    // grid's far corner.
    const auto cornerOf = [&](int a_x, int a_y) { return Vec3{CenterOf({a_x, a_y}) - m_cellSize / 2, 0}; };
    for (const IVec2 cell : CellsOnGrid({0, 0}, m_size)) {
        const Vec3 corner = cornerOf(cell.x, cell.y);
        if (IsValidGridPos(cell.x, cell.y + 1)) DebugLines::Draw(corner, cornerOf(cell.x, cell.y + 1));
        if (IsValidGridPos(cell.x + 1, cell.y)) DebugLines::Draw(corner, cornerOf(cell.x + 1, cell.y));
    }
    DebugLines::Draw(cornerOf(0, m_size.y), cornerOf(m_size.x, m_size.y));
    DebugLines::Draw(cornerOf(m_size.x, 0), cornerOf(m_size.x, m_size.y));
}

// Rounding fits because the offset is a centre: with 4 cells of size 1, x = 0.7 gives 2.2 and so
// cell 2, centred on 0.5. Far positions saturate instead of overflowing.
IVec2 Grid2D::CellAt(Vec2 a_worldPosition) const {
    const Vec2 place = (a_worldPosition - m_originOffset) / m_cellSize;
    return {SaturatingCast(std::nearbyint(place.x)), SaturatingCast(std::nearbyint(place.y))};
}

bool Grid2D::IsValidBlock(IVec2 a_corner, IVec2 a_size) const {
    // The valid cells form a rectangle, so two corners decide.
    return a_size.x <= 0 || a_size.y <= 0 ||
           (IsValidGridPos(a_corner) && IsValidGridPos(BlockEnd(a_corner, a_size) - 1));
}

// Clipped to the grid's size, not to `m_limits`: corner (-1, 0) with size (3, 1) gives (0, 0) and
// (1, 0). A size of 0 or less gives none.
std::vector<IVec2> Grid2D::CellsOnGrid(IVec2 a_corner, IVec2 a_size) const {
    const IVec2 first = glm::max(a_corner, 0);
    const IVec2 end = glm::min(BlockEnd(a_corner, a_size), m_size);
    std::vector<IVec2> cells;
    for (int x = first.x; x < end.x; ++x) {
        for (int y = first.y; y < end.y; ++y) cells.emplace_back(x, y);
    }
    return cells;
}

}  // namespace Tavrik
