#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <string_view>
#include <utility>

namespace Tavrik {

/// A small map from text that keeps the order of insertion, as saved forms do. A value keeps its address.
template <class T>
class OrderedMap {
public:
    /// Null for an unknown key.
    T* Find(std::string_view a_key) { return FindIn(m_entries, a_key); }
    const T* Find(std::string_view a_key) const { return FindIn(m_entries, a_key); }
    bool Contains(std::string_view a_key) const { return Find(a_key) != nullptr; }

    /// An unknown key is added at the end.
    T& operator[](std::string_view a_key) {
        T* known = Find(a_key);
        return known ? *known : m_entries.emplace_back(a_key, T{}).second;
    }

    void Erase(std::string_view a_key) {
        m_entries.remove_if([&](const Entry& a_entry) { return a_entry.first == a_key; });
    }

    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    using Entry = std::pair<std::string, T>;

    static auto* FindIn(auto& a_entries, std::string_view a_key) {
        const auto found = std::ranges::find(a_entries, a_key, &Entry::first);
        return found == a_entries.end() ? nullptr : &found->second;
    }

    std::list<Entry> m_entries;
};

}  // namespace Tavrik
