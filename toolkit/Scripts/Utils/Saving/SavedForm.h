#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Scripts/Utils/Saving/SavedFields.h"

/// Whole values as compact JSON or as CBOR. `SavedFields` says which types have a saved form.
namespace Tavrik::SavedForm {

enum class EFormat { Json, Cbor };

std::string Encode(EFormat a_format, const std::function<void(SaveWriter)>& a_write);
/// Gives what is wrong with the bytes; empty when they have been read.
std::string Decode(EFormat a_format, std::string_view a_bytes, const std::function<bool(SaveReader)>& a_read);

/// Whatever in a text is not UTF-8 is written as replacement characters.
template <class T>
std::string Write(const T& a_value, EFormat a_format = EFormat::Json) {
    return Encode(a_format, [&](SaveWriter a_writer) { WriteSaved(a_writer, a_value); });
}

/// All of the value, or none and the reason. It logs nothing.
template <class T>
std::optional<T> Read(std::string_view a_bytes, std::string& o_problem, EFormat a_format = EFormat::Json) {
    std::optional<T> value{std::in_place};
    o_problem = Decode(a_format, a_bytes, [&](SaveReader a_reader) { return ReadSaved(a_reader, *value); });
    if (!o_problem.empty()) value.reset();
    return value;
}

}  // namespace Tavrik::SavedForm
