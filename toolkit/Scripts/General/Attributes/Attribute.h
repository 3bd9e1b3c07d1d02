#pragma once

#include "toolkit/Scripts/General/Attributes/AttributeModifier.h"

namespace Tavrik {

/// A numeric stat between two bounds, such as health.
struct Attribute {
    int id = 0;
    float minValue = 0;
    float maxValue = 0;
    float currentValue = 0;

    bool IsValid() const { return id > 0; }

    /// These give false, and an error, for a modifier that is invalid or meant for another attribute.
    bool ApplyAttributeMF(const AttributeModifier& a_mf);
    /// Changes the upper bound. With CLAMP, the value is refilled to it.
    bool ApplyAttributeMaxValueMF(const AttributeModifier& a_mf);

    void AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed);
    void SetValue(float a_value, bool a_clamp, bool a_overflowAllowed);
    /// Refuses a factor of 0, which could not be undone.
    void MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt);
    /// Brings the value inside the bounds, or else widens the bounds to hold it.
    void ClampValue(bool a_clampFlag, bool a_overflowAllowed);

    void Describe(Engine::Fields& a_fields);

    bool operator==(const Attribute&) const = default;
};

}  // namespace Tavrik
