/*
 * Takes its factor and reach from the template fields and writes the factor on its own label.
 */
#include "game/Scripts/UI/UIElements/UIMultiplierField.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIMultiplierField);

void UIMultiplierField::Describe(Fields& a_fields) {
    a_fields.Required("factor", m_factor);
    a_fields.Required("reach", m_reach);
}

void UIMultiplierField::OnCreate() {
    // The label is optional; a field without one still gives its factor and reach.
    if (auto* label = Object().Get<Label>()) label->SetText(fmt::format("x{}", m_factor));
}

}  // namespace Quelbor
