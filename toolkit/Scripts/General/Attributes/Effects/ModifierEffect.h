#pragma once

#include <memory>
#include <vector>

#include "toolkit/Scripts/General/Attributes/Effects/AEffect.h"

namespace Tavrik {

/// Applies the modifiers that its payload spells, and their opposites when it is removed.
class ModifierEffect : public AEffect {
public:
    explicit ModifierEffect(std::shared_ptr<const EffectData> a_data);

    void OnAdd(AttributeSet& a_set) override;
    void OnRemove(AttributeSet& a_set) override;

private:
    virtual void Apply(AttributeSet& a_set, const AttributeModifier& a_mf) const = 0;

    std::vector<AttributeModifier> m_mfs;
};

/// An effect on the values of attributes.
class EffectAttrbuteMF final : public ModifierEffect {
public:
    using ModifierEffect::ModifierEffect;

private:
    void Apply(AttributeSet& a_set, const AttributeModifier& a_mf) const override {
        a_set.ApplyAttributeModifier(a_mf);
    }
};

/// An effect on the upper bounds of attributes.
class EffectAttributeMaxValueMF final : public ModifierEffect {
public:
    using ModifierEffect::ModifierEffect;

private:
    void Apply(AttributeSet& a_set, const AttributeModifier& a_mf) const override {
        a_set.ApplyAttributeMaxValueModifier(a_mf);
    }
};

}  // namespace Tavrik
