#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/Scripts/Utils/OrderedMap.h"
#include "toolkit/Scripts/Utils/Saving/SavedValue.h"

namespace Tavrik {

/// What a record names its saved members to, in the order in which they are written:
///
///     void DescribeSaved(SavedFields& a_fields) { a_fields.Add("level", level).Add("inv", inv); }
///
/// A member is a number, text, `UtcTime`, enumeration (as its number), record, or a vector, `OrderedMap`, optional or
/// shared pointer of these. On reading, unknown members are ignored and a missing one keeps its value.
class SavedFields {
public:
    explicit SavedFields(SaveWriter a_writer) : m_writer(a_writer) {}
    explicit SavedFields(SaveReader a_reader) : m_reader(a_reader) {}

    template <class T>
    SavedFields& Add(std::string_view a_name, T& a_value) {
        if (m_writer) return AddDerived(a_name, a_value);
        const std::optional<SaveReader> member = m_reader->Find(a_name);
        m_sound = m_sound && (!member || (m_skipNulls && member->IsNull()) || ReadSaved(*member, a_value));
        return *this;
    }

    /// From here on a member that is null counts as missing, instead of spoiling the whole record.
    SavedFields& SkipNulls() {
        m_skipNulls = true;
        return *this;
    }

    /// Written, and ignored on reading.
    template <class T>
    SavedFields& AddDerived(std::string_view a_name, const T& a_value) {
        if (m_writer) WriteSaved(m_writer->AddMember(a_name), a_value);
        return *this;
    }

    /// Refuses a record that has been read unless the condition holds.
    void Require(bool a_condition, std::string_view a_expectation) {
        if (m_reader && m_sound && !a_condition) m_sound = m_reader->Expected(a_expectation);
    }

    bool IsSound() const { return m_sound; }

private:
    std::optional<SaveWriter> m_writer;
    std::optional<SaveReader> m_reader;
    bool m_skipNulls = false;
    bool m_sound = true;
};

template <class T>
concept SavedRecord = requires(T& a_record, SavedFields& a_fields) { a_record.DescribeSaved(a_fields); };

template <SavedRecord T>
void WriteSaved(SaveWriter a_writer, const T& a_value) {
    a_writer.BeginObject();
    SavedFields fields{a_writer};
    // One description serves both ways, and writing changes nothing.
    const_cast<T&>(a_value).DescribeSaved(fields);
}

template <SavedRecord T>
bool ReadSaved(SaveReader a_reader, T& o_value) {
    if (!a_reader.IsObject()) return a_reader.Expected("an object");
    SavedFields fields{a_reader};
    o_value.DescribeSaved(fields);
    return fields.IsSound();
}

template <class E>
    requires std::is_enum_v<E>
void WriteSaved(SaveWriter a_writer, E a_value) {
    WriteSaved(a_writer, static_cast<int>(a_value));
}

template <class E>
    requires std::is_enum_v<E>
bool ReadSaved(SaveReader a_reader, E& o_value) {
    int number = 0;
    if (!ReadSaved(a_reader, number)) return false;
    o_value = static_cast<E>(number);
    return true;
}

template <class T>
void WriteSaved(SaveWriter a_writer, const std::optional<T>& a_value) {
    if (a_value) WriteSaved(a_writer, *a_value);
}

template <class T>
bool ReadSaved(SaveReader a_reader, std::optional<T>& o_value) {
    o_value.reset();
    return a_reader.IsNull() || ReadSaved(a_reader, o_value.emplace());
}

template <class T>
void WriteSaved(SaveWriter a_writer, const std::shared_ptr<T>& a_value) {
    if (a_value) WriteSaved(a_writer, *a_value);
}

template <class T>
bool ReadSaved(SaveReader a_reader, std::shared_ptr<T>& o_value) {
    o_value = a_reader.IsNull() ? nullptr : std::make_shared<T>();
    return !o_value || ReadSaved(a_reader, *o_value);
}

template <class T>
void WriteSaved(SaveWriter a_writer, const std::vector<T>& a_value) {
    a_writer.BeginList();
    for (const T& element : a_value) WriteSaved(a_writer.AddElement(), element);
}

/// Null reads as empty.
template <class T>
bool ReadSaved(SaveReader a_reader, std::vector<T>& o_value) {
    if (!a_reader.IsList() && !a_reader.IsNull()) return a_reader.Expected("a list");
    o_value.clear();
    for (const SaveReader& element : a_reader.Elements()) {
        if (!ReadSaved(element, o_value.emplace_back())) return false;
    }
    return true;
}

template <class T>
void WriteSaved(SaveWriter a_writer, const OrderedMap<T>& a_value) {
    a_writer.BeginObject();
    for (const auto& [key, member] : a_value) WriteSaved(a_writer.AddMember(key), member);
}

/// Null reads as empty.
template <class T>
bool ReadSaved(SaveReader a_reader, OrderedMap<T>& o_value) {
    if (!a_reader.IsObject() && !a_reader.IsNull()) return a_reader.Expected("an object");
    o_value.clear();
    for (const auto& [key, member] : a_reader.Members()) {
        if (!ReadSaved(member, o_value[key])) return false;
    }
    return true;
}

}  // namespace Tavrik
