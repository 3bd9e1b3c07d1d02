/*
 * Applies a modifier either to an attribute's value or to its upper bound. The modifier must carry
 * the attribute's id, its type then picks the operation, and its flags say how the result meets
 * the bounds. Adding, setting and multiplying all pass through `SetValue` to `ClampValue`, while a
 * change of the upper bound is written directly.
 */
#include "toolkit/Scripts/General/Attributes/Attribute.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Tavrik {

using namespace Engine;

namespace {

using namespace AttributeModifiersStatics;

bool IsMeantFor(const AttributeModifier& a_mf, int a_id) {
    if (!IsValid(a_mf)) return false;
    if (a_mf.attribute == a_id) return true;
    Log::Error("Trying to apply wrong modifier to the attribute!  MF: {}  ATTRIB: {} ", a_mf.attribute, a_id);
    return false;
}

// Logs and gives false in one expression. A modifier with the wrong id therefore leaves two
// errors, this one and that of `IsMeantFor`, and an invalid one leaves only this.
bool Refuse() {
    Log::Error("ApplyAttributeMF -> Bad Parameters!");
    return false;
}

}  // namespace

bool Attribute::ApplyAttributeMF(const AttributeModifier& a_mf) {
    if (!IsMeantFor(a_mf, id)) return Refuse();
    const bool clamp = ClampAttribute(a_mf);
    switch (a_mf.type) {
        case EModifierType::ADD: AddValue(a_mf.value, clamp, Overflow(a_mf)); return true;
        case EModifierType::SET: SetValue(a_mf.value, clamp, Overflow(a_mf)); return true;
        case EModifierType::MULTIPLY: MultiplyValue(a_mf.value, clamp, Overflow(a_mf), RoundToInt(a_mf)); return true;
        default: return Refuse();
    }
}

bool Attribute::ApplyAttributeMaxValueMF(const AttributeModifier& a_mf) {
    if (!IsMeantFor(a_mf, id)) return Refuse();
    switch (a_mf.type) {
        case EModifierType::ADD: maxValue += a_mf.value; break;
        case EModifierType::SET: maxValue = a_mf.value; break;
        case EModifierType::MULTIPLY: maxValue *= a_mf.value; break;
        default: return Refuse();
    }
    // Applies to all three types here, whereas for the value only a product is rounded. In the
    // default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    if (RoundToInt(a_mf)) maxValue = std::nearbyint(maxValue);
    // A value of 30 with bound 50 and ADD 20 ends at 70 of 70. Without the flag it stays at 30.
    if (ClampAttribute(a_mf)) currentValue = maxValue;
    return true;
}

void Attribute::AddValue(float a_value, bool a_clampFlag, bool a_overflowAllowed) {
    SetValue(currentValue + a_value, a_clampFlag, a_overflowAllowed);
}

void Attribute::SetValue(float a_value, bool a_clamp, bool a_overflowAllowed) {
    currentValue = a_value;
    ClampValue(a_clamp, a_overflowAllowed);
}

void Attribute::MultiplyValue(float a_value, bool a_clampFlag, bool a_overflowAllowed, bool a_roundToInt) {
    if (a_value == 0) {
        Log::Error("Multiply attribute bu 0 is not allowed yet:)");
        return;
    }
    const float product = currentValue * a_value;
    // Rounded before the bounds are applied, so a fractional bound can still give a fractional
    // value: 7 times 1.5 is rounded to 10, and an upper bound of 9.5 then cuts it to 9.5.
    SetValue(a_roundToInt ? std::nearbyint(product) : product, a_clampFlag, a_overflowAllowed);
}

void Attribute::ClampValue(bool a_clampFlag, bool a_overflowAllowed) {
    // Clamping goes first, so the overflow flag has no effect beside it.
    if (a_clampFlag) {
        // The bounds may have crossed, and then the lower one wins.
        currentValue = std::max(minValue, std::min(currentValue, maxValue));
        return;
    }
    // With bounds 0 and 100, a value of 120 moves the upper one to 120, or leaves it at 100 if
    // overflow is allowed. A value of -5 lowers the minimum to -5 in both cases.
    minValue = std::min(minValue, currentValue);
    if (!a_overflowAllowed) maxValue = std::max(maxValue, currentValue);
}

void Attribute::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("minValue", minValue);
    a_fields.Optional("maxValue", maxValue);
    a_fields.Optional("currentValue", currentValue);
}

}  // namespace Tavrik
