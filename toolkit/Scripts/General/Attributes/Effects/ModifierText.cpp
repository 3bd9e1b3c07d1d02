/*
 * Splits a payload text at its bars and turns the pieces into a modifier, taking a type or flag by
 * name or by number.
 */
#include "toolkit/Scripts/General/Attributes/Effects/ModifierText.h"

#include "toolkit/Scripts/Utils/Helpers/Texts.h"

namespace Tavrik::ModifierText {
namespace {

enum EField : std::size_t { kAttribute, kType, kValue, kFlags, kFieldCount };

template <class E>
std::optional<E> ReadNameOrNumber(std::string_view a_text, std::optional<E> (*a_fromName)(std::string_view)) {
    const std::optional<int> number = Utils::ReadInt(a_text);
    return number ? static_cast<E>(*number) : a_fromName(Utils::Trim(a_text));
}

EPayloadFlags ReadFlags(std::string_view a_text) {
    EPayloadFlags flags = EPayloadFlags::NONE;
    for (const std::string& piece : Utils::Split(a_text, ',')) {
        flags = flags | ReadNameOrNumber(piece, PayloadFlagFromName).value_or(EPayloadFlags::NONE);
    }
    return flags;
}

}  // namespace

// "1|ADD|5" gives attribute 1, type `ADD`, value 5 and no flags. Fewer than three fields, or one
// of the first three that does not read, gives the default modifier, which `ModifierEffect` drops.
AttributeModifier Read(std::string_view a_text) {
    const std::vector<std::string> fields = Utils::Split(a_text, '|');
    if (fields.size() <= kValue) return {};
    const std::optional<int> attribute = Utils::ReadInt(fields[kAttribute]);
    const std::optional<EModifierType> type = ReadNameOrNumber(fields[kType], Engine::EnumFromName<EModifierType>);
    const std::optional<float> value = Utils::ReadFloat(fields[kValue]);
    if (!attribute || !type || !value) return {};
    // Flags are read from exactly four fields; with five or more they stay `NONE`.
    return {*attribute, *type, *value, fields.size() == kFieldCount ? ReadFlags(fields[kFlags]) : EPayloadFlags::NONE};
}

}  // namespace Tavrik::ModifierText
