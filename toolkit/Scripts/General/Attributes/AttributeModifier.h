#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace Tavrik {

enum class EModifierType { NONE, ADD, MULTIPLY, SET };

/// A set of bits. CRIT, FIRE, ICE, RANGE and MELEE are tags for a game's own use.
enum class EPayloadFlags {
    NONE = 0,
    CLAMP = 1,  ///< Keeps the value inside its bounds, which otherwise widen to hold it.
    CRIT = 2,
    FIRE = 4,
    ICE = 8,
    ROUND = 16,  ///< Rounds a product or an upper bound, with halves to the even neighbour.
    RANGE = 32,
    MELEE = 64,
    OVERFLOW = 128,  ///< Lets the value pass the upper bound without moving it.
};

constexpr EPayloadFlags operator|(EPayloadFlags a_left, EPayloadFlags a_right) {
    return static_cast<EPayloadFlags>(static_cast<int>(a_left) | static_cast<int>(a_right));
}

std::optional<EPayloadFlags> PayloadFlagFromName(std::string_view a_name);
/// A list of names: ["CLAMP", "ROUND"].
bool ReadData(const Engine::DataNode& a_node, EPayloadFlags& o_value);

/// A change to one attribute. The default modifier is invalid.
struct AttributeModifier {
    static constexpr int kNoAttribute = -1;

    int attribute = 0;
    EModifierType type = EModifierType::NONE;
    float value = 0;
    EPayloadFlags flags = EPayloadFlags::NONE;

    bool Has(EPayloadFlags a_flag) const { return (flags | a_flag) == flags; }
    void Describe(Engine::Fields& a_fields);

    bool operator==(const AttributeModifier&) const = default;
};

namespace AttributeModifiersStatics {

inline bool IsValid(const AttributeModifier& a_mf) {
    return a_mf.type != EModifierType::NONE && a_mf.attribute != AttributeModifier::kNoAttribute;
}

inline bool ClampAttribute(const AttributeModifier& a_mf) {
    return a_mf.Has(EPayloadFlags::CLAMP);
}

inline bool Crit(const AttributeModifier& a_mf) {
    return a_mf.Has(EPayloadFlags::CRIT);
}

inline bool RoundToInt(const AttributeModifier& a_mf) {
    return a_mf.Has(EPayloadFlags::ROUND);
}

inline bool Overflow(const AttributeModifier& a_mf) {
    return a_mf.Has(EPayloadFlags::OVERFLOW);
}

/// Of the first one's type, with the flags of both: the sum of two ADDs, and otherwise the product.
/// The default modifier unless both are valid, change one attribute and are no SET.
AttributeModifier Combine(const AttributeModifier& a_one, const AttributeModifier& a_two);
AttributeModifier Combined(AttributeModifier a_first, const std::vector<AttributeModifier>& a_list);
/// The modifier that undoes it. One that cannot be undone is logged, and comes back as it is.
AttributeModifier Revert(AttributeModifier a_mf);

}  // namespace AttributeModifiersStatics

}  // namespace Tavrik
