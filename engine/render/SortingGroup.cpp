/*
 * Passes the group's data fields on to its Sorting, which declares them.
 */
#include "engine/render/SortingGroup.h"

namespace Engine {

ENGINE_COMPONENT(SortingGroup);

void SortingGroup::Describe(Fields& a_fields) {
    m_sorting.Describe(a_fields);
}

}  // namespace Engine
