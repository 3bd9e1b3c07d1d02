/*
 * Registers a component that holds one optional image reference, the only field it describes.
 */
#include "game/Scripts/UI/UIElements/UIProfileIconView.h"

#include "engine/assets/Fields.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIProfileIconView);

void UIProfileIconView::Describe(Fields& a_fields) {
    a_fields.Optional("m_icon", m_icon);
}

}  // namespace Quelbor
