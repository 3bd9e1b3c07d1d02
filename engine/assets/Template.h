#pragma once

#include <string>
#include <string_view>

namespace Engine {

class DataNode;

/// The address of an object template. "UIPanels/UIShopPanel.prefab", with or without its ending, is the file
/// Templates/UIPanels/UIShopPanel.json, unless the project lists the address. docs/data.md describes the format.
class Template {
public:
    Template() = default;
    Template(std::string a_address) : m_address(std::move(a_address)) {}
    Template(const char* a_address) : m_address(a_address) {}
    Template(std::string_view a_address) : m_address(a_address) {}

    explicit operator bool() const { return !m_address.empty(); }
    const std::string& Address() const { return m_address; }
    /// Its path among the assets.
    std::string File() const;

    /// These ask about its top object; empty and false for a template that does not read.
    std::string Name() const;
    bool HasComponent(std::string_view a_type) const;

private:
    std::string m_address;
};

bool ReadData(const DataNode& a_node, Template& o_value);

}  // namespace Engine
