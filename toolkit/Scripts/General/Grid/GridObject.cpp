/*
 * Keeps the block and world position an object was last given, so that a reset can put it back
 * without the grid.
 */
#include "toolkit/Scripts/General/Grid/GridObject.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(GridObject);

void GridObject::SetPos(Vec3 a_newWorldPosition, IVec2 a_newGridPosition) {
    worldPosition = a_newWorldPosition;
    gridPosition = a_newGridPosition;
    // ResetPos reads worldPosition, so it must follow the assignments.
    ResetPos();
}

void GridObject::Describe(Fields& a_fields) {
    a_fields.Optional("sizeInCells", sizeInCells);
    a_fields.Optional("gridPosition", gridPosition);
    a_fields.Optional("worldPosition", worldPosition);
    a_fields.Optional("isStatic", isStatic);
}

}  // namespace Tavrik
