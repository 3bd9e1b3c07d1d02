/*
 * Stores attributes by id and wraps each modifier in two events. `Apply` first lets listeners
 * rewrite the modifier, then runs the chosen member function on a copy of the attribute, stores
 * the copy and announces it. A refused modifier thus leaves the stored attribute as it was.
 */
#include "toolkit/Scripts/General/Attributes/AttributeSet.h"

#include "engine/core/Log.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(AttributeSet);

void AttributeSet::AddAttributes(const std::vector<Attribute>& a_attributes) {
    if (a_attributes.empty()) {
        Log::Error("Bad attributes list parameter!");
        return;
    }
    // The old attributes go without an event, while each new one raises `e_onAttributeChange`.
    m_attribs.clear();
    for (const Attribute& attribute : a_attributes) {
        if (!AddAttribute(attribute)) Log::Error("Unable to add attribute {} -> skip...", attribute.id);
    }
}

bool AttributeSet::AddAttribute(Attribute a_attribute) {
    if (!a_attribute.IsValid()) return false;
    if (!m_attribs.emplace(a_attribute.id, a_attribute).second) {
        Log::Error("Already has attribute: {}", a_attribute.id);
        return false;
    }
    e_onAttributeChange.Raise(a_attribute, {});
    return true;
}

bool AttributeSet::SetAttribute(Attribute a_attribute) {
    // Removed first, because `AddAttribute` refuses an id that is already there.
    RemoveAttribute(a_attribute.id);
    return AddAttribute(a_attribute);
}

bool AttributeSet::Apply(AttributeModifier a_mf, Change a_change) {
    // Taken before listeners run. If one of them changes the modifier's id, the attribute looked
    // up is still the first one, and it refuses the modifier.
    const int id = a_mf.attribute;
    if (!AttributeModifiersStatics::IsValid(a_mf) || !RequireAttribute(id)) return false;
    e_onPreAttributeChange.Raise(a_mf);

    // Read only now, because a listener may have changed or removed it.
    if (!RequireAttribute(id)) return false;
    Attribute attribute = GetAttribute(id);
    if (!(attribute.*a_change)(a_mf)) return false;
    // Stored before the event, so that a listener asking the set already gets the new value.
    m_attribs[id] = attribute;
    e_onAttributeChange.Raise(attribute, a_mf);
    return true;
}

bool AttributeSet::RequireAttribute(int a_id) const {
    if (!HasAttribute(a_id)) Log::Error("There is not atribute in set: {}", a_id);
    return HasAttribute(a_id);
}

}  // namespace Tavrik
