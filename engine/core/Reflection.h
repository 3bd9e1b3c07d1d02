/*
 * Cuts the names of types and enumerators out of the signature text that the compiler gives a
 * template function, so none has to be registered. The string helpers isolate the name, and a
 * table for each enum is filled with them at compile time. Both enum lookups read that table.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {
namespace Detail {

/// The template argument that a function's signature ends with.
constexpr std::string_view LastArgument(std::string_view a_signature) {
    // From "[T = Quelbor::Shelf]" this takes what lies between the last "= " and the last ']':
    // "Quelbor::Shelf".
    const auto start = a_signature.rfind("= ") + 2;
    return a_signature.substr(start, a_signature.rfind(']') - start);
}

constexpr std::string_view WithoutScope(std::string_view a_name) {
    return a_name.substr(a_name.rfind(':') + 1);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view EnumeratorName(std::string_view a_signature) {
    const std::string_view value = LastArgument(a_signature);
    // A value without an enumerator is printed as a cast, such as "(Quelbor::Shelf)7", with a ')'
    // after the last colon. The search starts there because "(anonymous namespace)::" puts one
    // before it.
    return value.find(')', value.rfind(':') + 1) == std::string_view::npos ? WithoutScope(value) : "";
}

template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName(ValueSignature<static_cast<E>(Values)>())...};
}(std::make_integer_sequence<int, 40>{});

}  // namespace Detail

/// "Quelbor::Shelf".
template <class T>
constexpr std::string_view FullTypeName() {
    return Detail::LastArgument(Detail::TypeSignature<T>());
}

/// "Shelf".
template <class T>
constexpr std::string_view TypeName() {
    return Detail::WithoutScope(FullTypeName<T>());
}

/// The name of an enumerator from 0 to 39; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E a_value) {
    // A negative value turns into a huge index and so fails the range check.
    const auto index = static_cast<std::size_t>(a_value);
    return index < Detail::kEnumNames<E>.size() ? Detail::kEnumNames<E>[index] : "";
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view a_name) {
    // Unnamed values have empty entries in the table, which an empty name would match.
    for (std::size_t i = 0; i < Detail::kEnumNames<E>.size() && !a_name.empty(); ++i) {
        if (Detail::kEnumNames<E>[i] == a_name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
