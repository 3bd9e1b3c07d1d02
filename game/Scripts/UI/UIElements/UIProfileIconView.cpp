#include "game/Scripts/UI/UIElements/UIProfileIconView.h"

#include "engine/assets/Fields.h"

namespace Quelbor {

ENGINE_COMPONENT(UIProfileIconView);

void UIProfileIconView::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("m_icon", m_icon);
}

}  // namespace Quelbor
