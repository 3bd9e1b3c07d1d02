#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A drawable with a place of its own in the order. Fields: `color`, `sortingLayer`, `order` (see `Sorting`).
class SortedDrawable : public Drawable {
public:
    void SetSortingOrder(int a_order) { m_sorting.SetOrder(a_order); }

    SortKey GetSortKey(SortKey a_inherited) const final { return m_sorting.Over(a_inherited); }

    void Describe(Fields& a_fields) override {
        Drawable::Describe(a_fields);
        m_sorting.Describe(a_fields);
    }

private:
    Sorting m_sorting;
};

}  // namespace Engine
