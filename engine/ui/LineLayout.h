#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Puts children one after the other. Each keeps its size, unless it has a `ContentFitter` or a `LayoutElement`.
///
/// Fields: `padding`, `align`, `spacing`, and
/// - `expand`: the children share the whole length, each by its element's weight or by a weight of 1
/// - `stretch`: the children fill the other direction
class LineLayout : public LayoutGroup {
public:
    void Apply(EAxis a_axis) override;
    void Describe(Fields& a_fields) override;

protected:
    explicit LineLayout(EAxis a_direction) : m_direction(a_direction) {}

private:
    /// What one child, or the whole line with its spacing, asks for along the line.
    struct Demand {
        float length = 0;
        float weight = 0;
    };

    float ChildrenLength(EAxis a_axis) const override;
    Demand ChildDemand(const SceneObject& a_child, const LayoutElement* a_element) const;
    Demand TotalDemand() const;
    void ArrangeAlong() const;
    void ArrangeAcross(EAxis a_axis) const;

    EAxis m_direction;
    float m_spacing = 0;
    bool m_expand = false;
    bool m_stretch = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kAxisX) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kAxisY) {}
};

}  // namespace Engine
