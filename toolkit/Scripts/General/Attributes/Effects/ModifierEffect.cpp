/*
 * Reads the payload's modifiers once, at construction, and sends each through the subclass's
 * `Apply`, which picks value or upper bound.
 */
#include "toolkit/Scripts/General/Attributes/Effects/ModifierEffect.h"

#include "toolkit/Scripts/General/Attributes/Effects/ModifierText.h"

namespace Tavrik {

ModifierEffect::ModifierEffect(std::shared_ptr<const EffectData> a_data) : AEffect(std::move(a_data)) {
    // Goes through `m_data`, as `a_data` has been moved from.
    for (const std::string& text : m_data->payload) {
        const AttributeModifier mf = ModifierText::Read(text);
        if (mf.attribute != AttributeModifier::kNoAttribute) m_mfs.push_back(mf);
    }
}

void ModifierEffect::OnAdd(AttributeSet& a_set) {
    AEffect::OnAdd(a_set);
    for (const AttributeModifier& mf : m_mfs) Apply(a_set, mf);
}

// Reverts by applying opposites, not by restoring remembered values, so other changes made
// meanwhile stay.
void ModifierEffect::OnRemove(AttributeSet& a_set) {
    for (const AttributeModifier& mf : m_mfs) Apply(a_set, AttributeModifiersStatics::Revert(mf));
}

}  // namespace Tavrik
