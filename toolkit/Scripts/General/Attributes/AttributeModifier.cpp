/*
 * Reads modifiers and their flags from data, and calculates with modifiers themselves, merging
 * several into one or building an inverse. A failed merge gives the default modifier, whose type
 * NONE makes it invalid. That failure passes through any further merges, and `Attribute` refuses
 * it in the end.
 */
#include "toolkit/Scripts/General/Attributes/AttributeModifier.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Tavrik {

using namespace Engine;

std::optional<EPayloadFlags> PayloadFlagFromName(std::string_view a_name) {
    using enum EPayloadFlags;
    // The higher bits lie beyond the values that `EnumFromName` knows.
    constexpr std::pair<std::string_view, EPayloadFlags> kFlags[] = {
        {"NONE", NONE},   {"CLAMP", CLAMP}, {"CRIT", CRIT},   {"FIRE", FIRE},        {"ICE", ICE},
        {"ROUND", ROUND}, {"RANGE", RANGE}, {"MELEE", MELEE}, {"OVERFLOW", OVERFLOW}};
    for (const auto& [name, flag] : kFlags) {
        if (name == a_name) return flag;
    }
    return std::nullopt;
}

bool ReadData(const DataNode& a_node, EPayloadFlags& o_value) {
    std::vector<std::string> names;
    if (!ReadData(a_node, names)) return false;
    // Cleared first, so that flags already in the target do not survive. The names are then joined
    // as bits: CLAMP and ROUND give 1 | 16 = 17, a repeated name changes nothing, and an empty
    // list gives NONE.
    o_value = EPayloadFlags::NONE;
    for (const std::string& name : names) {
        const std::optional<EPayloadFlags> flag = PayloadFlagFromName(name);
        if (!flag) return a_node.Fail("\"" + name + "\" is no payload flag");
        o_value = o_value | *flag;
    }
    return true;
}

void AttributeModifier::Describe(Fields& a_fields) {
    a_fields.Required("attribute", attribute);
    a_fields.Required("type", type);
    a_fields.Optional("value", value);
    a_fields.Optional("flags", flags);
}

AttributeModifier AttributeModifiersStatics::Combine(const AttributeModifier& a_one, const AttributeModifier& a_two) {
    if (!IsValid(a_one) || !IsValid(a_two) || a_one.attribute != a_two.attribute) return {};
    if (a_one.type == EModifierType::SET || a_two.type == EModifierType::SET) {
        Log::Error("Don't allow to combine SET type Attribute Modifiers!");
        return {};
    }
    const bool bothAdd = a_one.type == EModifierType::ADD && a_two.type == EModifierType::ADD;
    // ADD 5 and ADD 3 give ADD 8. In a mixed pair the order decides the type: ADD 5 with MULTIPLY
    // 2 gives ADD 10, but MULTIPLY 2 with ADD 5 gives MULTIPLY 10.
    const float value = bothAdd ? a_one.value + a_two.value : a_one.value * a_two.value;
    return {a_one.attribute, a_one.type, value, a_one.flags | a_two.flags};
}

AttributeModifier AttributeModifiersStatics::Combined(AttributeModifier a_first,
                                                      const std::vector<AttributeModifier>& a_list) {
    if (!IsValid(a_first)) return a_first;
    // Folds from the left, so the list order matters: ADD 5 with ADD 3 and then MULTIPLY 2 gives
    // ADD 16, and the other way round ADD 13. One bad element makes the whole result invalid.
    for (const AttributeModifier& next : a_list) a_first = Combine(a_first, next);
    return a_first;
}

// ADD 5 becomes ADD -5, and MULTIPLY 4 becomes MULTIPLY 0.25. The flags stay, and what a bound cut
// off is not known here: 95 of 100 with a clamped ADD 10 gives 100, and the inverse then gives 90.
AttributeModifier AttributeModifiersStatics::Revert(AttributeModifier a_mf) {
    if (!IsValid(a_mf)) return a_mf;
    if (a_mf.type == EModifierType::ADD) {
        a_mf.value = -a_mf.value;
    } else if (a_mf.type != EModifierType::MULTIPLY) {
        // A value without a name in the enum is logged as its number.
        const std::string_view name = EnumName(a_mf.type);
        Log::Error("Unable to generate Revert for AttributeModifier type: {}",
                   name.empty() ? std::to_string(static_cast<int>(a_mf.type)) : name);
    } else if (a_mf.value == 0) {
        Log::Error("Multiply value is 0!");
    } else {
        a_mf.value = 1 / a_mf.value;
    }
    return a_mf;
}

}  // namespace Tavrik
