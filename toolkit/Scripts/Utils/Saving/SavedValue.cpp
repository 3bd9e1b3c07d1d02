#include "toolkit/Scripts/Utils/Saving/SavedValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"

namespace Tavrik {

namespace {

using Json = nlohmann::ordered_json;

/// The double that is written with the float's own digits: 0.1, and not 0.10000000149.
double WithSameDigits(float a_value) {
    const std::string digits = fmt::to_string(a_value);
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string ValidUtf8(std::string_view a_text) {
    return Engine::EncodeUtf8(Engine::DecodeUtf8(a_text));
}

}  // namespace

void SaveWriter::BeginList() {
    *m_place = Json::array();
}

void SaveWriter::BeginObject() {
    *m_place = Json::object();
}

SaveWriter SaveWriter::AddElement() {
    return SaveWriter{m_place->emplace_back()};
}

SaveWriter SaveWriter::AddMember(std::string_view a_name) {
    return SaveWriter{(*m_place)[ValidUtf8(a_name)]};
}

bool SaveReader::IsNull() const {
    return m_value->is_null();
}

bool SaveReader::IsList() const {
    return m_value->is_array();
}

bool SaveReader::IsObject() const {
    return m_value->is_object();
}

std::vector<SaveReader> SaveReader::Elements() const {
    std::vector<SaveReader> elements;
    if (!IsList()) return elements;
    for (const auto& element : *m_value) elements.emplace_back(element, *m_problem);
    return elements;
}

std::vector<std::pair<std::string_view, SaveReader>> SaveReader::Members() const {
    std::vector<std::pair<std::string_view, SaveReader>> members;
    if (!IsObject()) return members;
    for (auto member = m_value->begin(); member != m_value->end(); ++member) {
        members.emplace_back(member.key(), SaveReader{*member, *m_problem});
    }
    return members;
}

std::optional<SaveReader> SaveReader::Find(std::string_view a_name) const {
    const auto found = m_value->find(std::string{a_name});
    if (found == m_value->end()) return std::nullopt;
    return SaveReader{*found, *m_problem};
}

bool SaveReader::Expected(std::string_view a_what) const {
    *m_problem = fmt::format("expected {}, but found this {} instead", a_what, m_value->type_name());
    return false;
}

void WriteSaved(SaveWriter a_writer, bool a_value) {
    a_writer.Json() = a_value;
}

void WriteSaved(SaveWriter a_writer, int a_value) {
    a_writer.Json() = a_value;
}

void WriteSaved(SaveWriter a_writer, float a_value) {
    // JSON has numbers for finite values only, and a save must always read back.
    constexpr float kLargest = std::numeric_limits<float>::max();
    a_writer.Json() = WithSameDigits(std::isnan(a_value) ? 0 : std::clamp(a_value, -kLargest, kLargest));
}

void WriteSaved(SaveWriter a_writer, const std::string& a_value) {
    a_writer.Json() = ValidUtf8(a_value);
}

void WriteSaved(SaveWriter a_writer, Engine::UtcTime a_value) {
    a_writer.Json() = DateText::ToIso(a_value);
}

bool ReadSaved(SaveReader a_reader, bool& o_value) {
    if (!a_reader.Json().is_boolean()) return a_reader.Expected("true or false");
    o_value = a_reader.Json().get<bool>();
    return true;
}

bool ReadSaved(SaveReader a_reader, int& o_value) {
    using Limits = std::numeric_limits<int>;
    const Json& json = a_reader.Json();
    if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) {
        return a_reader.Expected("a 32-bit whole number");
    }
    o_value = json.get<int>();
    return true;
}

bool ReadSaved(SaveReader a_reader, float& o_value) {
    if (!a_reader.Json().is_number()) return a_reader.Expected("a number");
    constexpr double kLargest = std::numeric_limits<float>::max();
    o_value = static_cast<float>(std::clamp(a_reader.Json().get<double>(), -kLargest, kLargest));
    return true;
}

bool ReadSaved(SaveReader a_reader, std::string& o_value) {
    if (!a_reader.IsNull() && !a_reader.Json().is_string()) return a_reader.Expected("a text");
    o_value = a_reader.IsNull() ? "" : a_reader.Json().get<std::string>();
    return true;
}

bool ReadSaved(SaveReader a_reader, Engine::UtcTime& o_value) {
    std::string text;
    const std::optional<Engine::UtcTime> time = ReadSaved(a_reader, text) ? DateText::FromIso(text) : std::nullopt;
    if (!time) return a_reader.Expected("an ISO 8601 time");
    o_value = *time;
    return true;
}

}  // namespace Tavrik
