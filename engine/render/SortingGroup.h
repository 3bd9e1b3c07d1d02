#pragma once

#include "engine/render/DrawNode.h"

namespace Engine {

/// While enabled, keeps all that its object and children draw together at one place. Fields: `sortingLayer`, `order`.
class SortingGroup final : public DrawNode {
public:
    bool GroupsChildren() const override { return true; }
    SortKey GetSortKey(SortKey a_inherited) const override { return m_sorting.Over(a_inherited); }

    void Describe(Fields& a_fields) override;

private:
    Sorting m_sorting;
};

}  // namespace Engine
