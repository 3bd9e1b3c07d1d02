#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Puts children into equal cells, row by row from the top. A last row that is not full is aligned by itself.
///
/// Fields: `padding`, `align`, `cellSize` (required), `spacing` ([x, y]), `columns` (as many as fit when not given).
class GridLayout final : public LayoutGroup {
public:
    void Apply(EAxis a_axis) override;
    void Describe(Fields& a_fields) override;

private:
    float ChildrenLength(EAxis a_axis) const override;
    int CellCount() const;
    int Columns() const;
    /// The length of so many cells with the gaps between them.
    float Span(EAxis a_axis, int a_cells) const;

    Vec2 m_cellSize{0};
    Vec2 m_spacing{0};
    int m_columns = 0;
};

}  // namespace Engine
