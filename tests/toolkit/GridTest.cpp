/*
 * Checks how Grid2D turns world points into cells, places and removes blocks, and looks for a free
 * cell. Blocks are components of new scene objects, and the grid fills or clears the cells that
 * their corner and size cover. A refused call shows as false, a null pointer or the invalid
 * position.
 */
#include <limits>

#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Grid/Grid2D.h"

namespace Tavrik {
namespace {

using namespace Engine;

class GridTest : public ToolkitTest {
protected:
    static GridObject& Block(IVec2 a_corner, IVec2 a_size) {
        auto& block = SceneObject::Create("Block").Add<GridObject>();
        block.gridPosition = a_corner;
        block.sizeInCells = a_size;
        return block;
    }

    // Three by three cells of side 2 about the origin: centres lie at -2, 0 and 2, inner borders
    // at -1 and 1.
    Grid2D m_grid{3, 3, 2};
    bool m_valid = false;
};

TEST_F(GridTest, APointOnABorderBelongsToTheEvenCellAndLimitsNarrowTheGrid) {
    EXPECT_EQ(m_grid.GetWorldPosition({0, 0}, m_valid), Vec2(-2, -2));
    // For x, 1 / 2 + 1 = 1.5 rounds to the even 2; for y, -1 / 2 + 1 = 0.5 rounds to the even 0.
    EXPECT_EQ(m_grid.GetGridPosition({1, -1}, m_valid), IVec2(2, 0));
    EXPECT_EQ(m_grid.GetGridPosition({0.9f, 0.9f}, m_valid), IVec2(1, 1));
    EXPECT_TRUE(m_valid);
    m_grid.m_limits = {1, 1, 0, 999};
    EXPECT_EQ(m_grid.GetGridPosition({-2, 0}, m_valid), Grid2D::NON_VALID_GRID_POS);
    EXPECT_FALSE(m_valid);
}

TEST_F(GridTest, ABlockIsPlacedAndRemovedWholeUnlessItIsStatic) {
    GridObject& block = Block({1, 1}, {2, 2});
    EXPECT_TRUE(m_grid.SetGridObject(block));
    EXPECT_THAT(m_grid.GetObjectOccupiedCells({2, 2}), ElementsAre(IVec2(1, 1), IVec2(1, 2), IVec2(2, 1), IVec2(2, 2)));
    EXPECT_FALSE(m_grid.AreCellsFree({0, 0}, {2, 2}));
    block.isStatic = true;
    EXPECT_EQ(m_grid.RemoveObjectFromGrid({2, 2}), nullptr);
    block.isStatic = false;
    EXPECT_EQ(m_grid.RemoveObjectFromGrid({2, 2}), &block);
    EXPECT_TRUE(m_grid.AreCellsFree({0, 0}, {3, 3}));
}

TEST_F(GridTest, ABlockThatReachesPastTheGridTouchesNothingOutsideIt) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    EXPECT_FALSE(m_grid.SetGridObject(Block({2, 0}, {2, 2})));
    // Here 1 + kHuge would overflow an int, so the far edge can't be found by plain addition.
    EXPECT_FALSE(m_grid.SetGridObject(Block({1, 1}, {kHuge, kHuge})));
    EXPECT_FALSE(m_grid.AreCellsFree({2, 0}, {2, 2}));

    GridObject& grown = Block({1, 1}, {1, 1});
    m_grid.SetGridObject(grown);
    // Changed after placing, so the removal meets a range from -4 to far past the grid; it must
    // clear (1, 1) and stay inside.
    grown.gridPosition = {-4, -4};
    grown.sizeInCells = {kHuge, kHuge};
    EXPECT_EQ(m_grid.RemoveObjectFromGrid({1, 1}), &grown);
    EXPECT_TRUE(m_grid.AreCellsFree({0, 0}, {3, 3}));
}

TEST_F(GridTest, TheNearestFreeCellIsSoughtOnACrossUnlessDiagonalsCount) {
    m_grid.SetGridObject(Block({1, 0}, {1, 3}));
    EXPECT_EQ(m_grid.GetNearestFreeCell({0, 0}, false, 0), Grid2D::NON_VALID_GRID_POS);
    // Cells (0, 1) and (2, 1) are equally near and the first wins; from 0.5 the second is nearer,
    // 1.5 against 2.5.
    EXPECT_EQ(m_grid.GetNearestFreeCell({0, 0}, false, 1), IVec2(0, 1));
    EXPECT_EQ(m_grid.GetNearestFreeCell({0.5f, 0}, false, 1), IVec2(2, 1));
    m_grid.SetGridObject(Block({0, 1}, {3, 1}));
    // With the middle row and column full, only corners are free. The cross meets none of them,
    // whatever its reach; with diagonals, (2, 0) is the nearest.
    EXPECT_EQ(m_grid.GetNearestFreeCell({0.5f, -0.5f}, false, 9), Grid2D::NON_VALID_GRID_POS);
    EXPECT_EQ(m_grid.GetNearestFreeCell({0.5f, -0.5f}, true, 9), IVec2(2, 0));
}

}  // namespace
}  // namespace Tavrik
