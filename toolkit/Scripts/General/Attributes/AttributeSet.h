#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Attributes/Attribute.h"

namespace Tavrik {

/// The attributes of one character, which modifiers change.
class AttributeSet final : public Engine::Component {
public:
    /// Replaces all attributes, unless the list is empty.
    void AddAttributes(const std::vector<Attribute>& a_attributes);
    /// False for an invalid attribute, and for an id that it has.
    bool AddAttribute(Attribute a_attribute);
    /// Adds or replaces.
    bool SetAttribute(Attribute a_attribute);
    /// Raises no event.
    bool RemoveAttribute(int a_id) { return m_attribs.erase(a_id) > 0; }

    bool HasAttribute(int a_id) const { return m_attribs.contains(a_id); }
    /// The default attribute for an unknown id.
    Attribute GetAttribute(int a_id) const { return HasAttribute(a_id) ? m_attribs.at(a_id) : Attribute{}; }
    float GetAttributeValue(int a_id) const { return GetAttribute(a_id).currentValue; }

    bool ApplyAttributeModifier(AttributeModifier a_mf) { return Apply(a_mf, &Attribute::ApplyAttributeMF); }
    bool ApplyAttributeMaxValueModifier(AttributeModifier a_mf) {
        return Apply(a_mf, &Attribute::ApplyAttributeMaxValueMF);
    }

    /// A listener may rewrite the modifier before it is applied.
    Engine::Event<AttributeModifier&> e_onPreAttributeChange;
    /// The new value and what made it, which is the default modifier for an attribute that has been added.
    Engine::Event<const Attribute&, const AttributeModifier&> e_onAttributeChange;

private:
    using Change = bool (Attribute::*)(const AttributeModifier&);

    bool Apply(AttributeModifier a_mf, Change a_change);
    bool RequireAttribute(int a_id) const;

    std::map<int, Attribute> m_attribs;
};

}  // namespace Tavrik
