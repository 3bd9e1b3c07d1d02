/*
 * Turns each child's running index into a column and a row, and places it on one axis at a time.
 * The number of columns may rest on the object's width, so heights are right only after the x
 * pass.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

/// Keeps the sums of cells and columns within an int.
constexpr int kMostColumns = 10000;

}  // namespace

ENGINE_COMPONENT(GridLayout);

void GridLayout::Apply(EAxis a_axis) {
    const int count = CellCount();
    const int columns = Columns();
    const float top = AlignedStart(kAxisY, ChildrenLength(kAxisY));
    const float pitch = m_cellSize[a_axis] + m_spacing[a_axis];
    int index = 0;
    ForEachChild([&](SceneObject& a_child, const LayoutElement*) {
        const IVec2 cell{index % columns, index / columns};
        // Seven children in 3 columns leave 7 - 2 * 3 = 1 cell for the last row, which is then
        // aligned by that length.
        const int cellsInRow = std::min(columns, count - cell.y * columns);
        const float first = a_axis == kAxisX ? AlignedStart(kAxisX, Span(kAxisX, cellsInRow)) : top;
        Place(a_child, a_axis, first + static_cast<float>(cell[a_axis]) * pitch, m_cellSize[a_axis]);
        ++index;
    });
}

void GridLayout::Describe(Fields& a_fields) {
    LayoutGroup::Describe(a_fields);
    a_fields.Required("cellSize", m_cellSize);
    a_fields.Optional("spacing", m_spacing);
    a_fields.Optional("columns", m_columns);
}

float GridLayout::ChildrenLength(EAxis a_axis) const {
    const int count = CellCount();
    const int columns = Columns();
    // The division rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    return Span(a_axis, a_axis == kAxisX ? std::min(count, columns) : (count + columns - 1) / columns);
}

int GridLayout::CellCount() const {
    int count = 0;
    ForEachChild([&](const SceneObject&, const LayoutElement*) { ++count; });
    return count;
}

int GridLayout::Columns() const {
    if (m_columns > 0) return std::min(m_columns, kMostColumns);
    // At least 1, so that cells without a size cannot lead to a division by zero.
    const float pitch = std::max(1.0f, m_cellSize.x + m_spacing.x);
    // The last cell needs no gap, so one spacing is added: a room of 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The noise keeps an exact fit from falling to 2.
    const float fitting = (Room(kAxisX) + m_spacing.x + Layout::kRoundingNoise) / pitch;
    // Limited while still a float, as casting one beyond the range of int is undefined.
    return fitting > 1 ? static_cast<int>(std::min<float>(fitting, kMostColumns)) : 1;
}

float GridLayout::Span(EAxis a_axis, int a_cells) const {
    return a_cells > 0 ? static_cast<float>(a_cells) * (m_cellSize[a_axis] + m_spacing[a_axis]) - m_spacing[a_axis] : 0;
}

}  // namespace Engine
