#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Leads a reference into an original to the same place in its copy, and leaves any other as it is.
using Relinker = std::function<Tracked*(Tracked*)>;

/// One named field of a component or a record, with what can be done to it.
struct Field {
    std::string_view name;
    bool required;
    void* value;
    bool (*read)(const DataNode& a_node, void* o_value);
    void (*assign)(const void* a_source, void* o_value);
    void (*relink)(void* o_value, const Relinker& a_relinker);
};

/// What a component or a plain record names its fields to, in `void Describe(Fields&)`.
///
/// A field is a number, text, vector, colour, enumeration (by name), `Ref` (by the name of an object), a list, array,
/// map or optional of fields, a record, or any type with a `ReadData`. A record is written in place or as the address
/// of a file, "Configs/Boosts"; when it has `void OnLoaded()`, that runs once it is read.
class Fields {
public:
    template <class T>
    void Required(std::string_view a_name, T& a_value) {
        Add(a_name, true, a_value);
    }

    /// Keeps its value when the data does not name it.
    template <class T>
    void Optional(std::string_view a_name, T& a_value) {
        Add(a_name, false, a_value);
    }

    const std::vector<Field>& List() const { return m_list; }

    /// Sets the fields from the members. A missing field is reported at `a_place`.
    bool Read(const DataNode& a_place, const std::vector<std::pair<std::string_view, DataNode>>& a_members) const;
    /// The same from an object, or from the file that a text names.
    bool Read(const DataNode& a_node) const;

private:
    template <class T>
    void Add(std::string_view a_name, bool a_required, T& a_value);

    std::vector<Field> m_list;
};

template <class T>
concept Described = requires(T& a_record, Fields& a_fields) { a_record.Describe(a_fields); };

/// The object that a reference names, looked for below the owner, then below each of its ancestors in turn.
/// "." is the owner, ".." its parent, and "Window/Title" is Title below the nearest Window. None after a `Fail`.
SceneObject* FindReferenced(const DataNode& a_node);

template <class T>
bool ReadData(const DataNode& a_node, Ref<T>& o_value) {
    o_value = nullptr;
    if (a_node.IsNull()) return true;
    SceneObject* object = FindReferenced(a_node);
    if (!object) return false;
    if constexpr (std::is_same_v<T, SceneObject>) {
        o_value = object;
    } else {
        o_value = object->Get<T>();
    }
    return o_value || a_node.Fail("\"" + object->Name() + "\" has no " + std::string{TypeName<T>()});
}

template <class E>
    requires std::is_enum_v<E>
bool ReadData(const DataNode& a_node, E& o_value) {
    std::string name;
    if (!ReadData(a_node, name)) return false;
    const std::optional<E> value = EnumFromName<E>(name);
    if (value) o_value = *value;
    return value || a_node.Fail("\"" + name + "\" is no " + std::string{TypeName<E>()});
}

template <Described T>
bool ReadData(const DataNode& a_node, T& o_value) {
    Fields fields;
    o_value.Describe(fields);
    if (!fields.Read(a_node)) return false;
    if constexpr (requires { o_value.OnLoaded(); }) o_value.OnLoaded();
    return true;
}

template <class T>
bool ReadData(const DataNode& a_node, std::optional<T>& o_value) {
    o_value.reset();
    return a_node.IsNull() || ReadData(a_node, o_value.emplace());
}

template <class T>
bool ReadData(const DataNode& a_node, std::vector<T>& o_value) {
    if (!a_node.IsArray()) return a_node.Fail("expected a list");
    o_value.clear();
    for (const DataNode& element : a_node.Elements()) {
        if (!ReadData(element, o_value.emplace_back())) return false;
    }
    return true;
}

template <class T, std::size_t N>
bool ReadData(const DataNode& a_node, std::array<T, N>& o_value) {
    const std::vector<DataNode> elements = a_node.Elements();
    if (elements.size() != N) return a_node.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) {
        if (!ReadData(elements[i], o_value[i])) return false;
    }
    return true;
}

template <class T, class Order>
bool ReadData(const DataNode& a_node, std::map<std::string, T, Order>& o_value) {
    if (!a_node.IsObject()) return a_node.Fail("expected an object");
    o_value.clear();
    for (const auto& [key, member] : a_node.Members()) {
        if (!ReadData(member, o_value[std::string{key}])) return false;
    }
    return true;
}

namespace Detail {

template <class T>
void Relink(Ref<T>& o_value, const Relinker& a_relinker) {
    if (o_value) o_value = static_cast<T*>(a_relinker(o_value.Get()));
}

template <class T>
void Relink(T& o_value, const Relinker& a_relinker) {
    if constexpr (Described<T>) {
        Fields fields;
        o_value.Describe(fields);
        for (const Field& field : fields.List()) field.relink(field.value, a_relinker);
    } else if constexpr (std::ranges::range<T>) {
        for (auto& element : o_value) Relink(element, a_relinker);
    } else if constexpr (requires { o_value.second; }) {
        Relink(o_value.second, a_relinker);
    } else if constexpr (requires { o_value.has_value(); }) {
        if (o_value) Relink(*o_value, a_relinker);
    }
}

}  // namespace Detail

template <class T>
void Fields::Add(std::string_view a_name, bool a_required, T& a_value) {
    m_list.push_back(
        {a_name, a_required, &a_value,
         [](const DataNode& a_node, void* o_value) { return ReadData(a_node, *static_cast<T*>(o_value)); },
         [](const void* a_source, void* o_value) { *static_cast<T*>(o_value) = *static_cast<const T*>(a_source); },
         [](void* o_value, const Relinker& a_relinker) { Detail::Relink(*static_cast<T*>(o_value), a_relinker); }});
}

}  // namespace Engine
