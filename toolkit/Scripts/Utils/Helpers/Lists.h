#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace Tavrik {

namespace ExtensionMethods {

/// The element type's empty value for an index outside the list.
template <std::ranges::sized_range List>
std::ranges::range_value_t<List> GetSafe(const List& a_list, int a_index) {
    if (a_index < 0 || a_index >= std::ssize(a_list)) return {};
    return *std::next(std::begin(a_list), a_index);
}

template <std::ranges::sized_range List>
bool IsNullOrEmpty(const List& a_list) {
    return std::ranges::empty(a_list);
}

/// An element of a list, array or set; the empty value, without a draw, when there is none.
template <std::ranges::sized_range List>
std::ranges::range_value_t<List> Random(const List& a_list) {
    return GetSafe(a_list, Engine::Random::Range(0, static_cast<int>(std::size(a_list))));
}

template <class T>
void Shuffle(std::vector<T>& o_list) {
    for (int count = static_cast<int>(o_list.size()); count > 1; --count) {
        std::swap(o_list[Engine::Random::Range(0, count)], o_list[count - 1]);
    }
}

/// Lists hold their elements by value, so the copy shares nothing with its source.
template <class T>
std::vector<T> CopyList(const std::vector<T>& a_list) {
    return a_list;
}

template <class T>
std::vector<T> CopyListSimple(const std::vector<T>& a_list) {
    return CopyList(a_list);
}

}  // namespace ExtensionMethods

namespace Utils {

template <class T>
T GetRandomFromList(const std::vector<T>& a_list) {
    return ExtensionMethods::Random(a_list);
}

/// Each element's text and a tab, in brackets; nothing at all for an empty list.
template <class T>
std::string ListToString(const std::vector<T>& a_list) {
    std::string text;
    for (const T& element : a_list) {
        if constexpr (requires { element->ToString(); }) {
            if (element) text += element->ToString() + '\t';
        } else if constexpr (requires { element.ToString(); }) {
            text += element.ToString() + '\t';
        } else {
            text += fmt::format("{}\t", element);
        }
    }
    return a_list.empty() ? "" : "( " + text + " )";
}

}  // namespace Utils

}  // namespace Tavrik
