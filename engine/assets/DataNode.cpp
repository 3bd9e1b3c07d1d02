/*
 * Parses JSON assets and hands out nodes that point into the parsed trees. Open reads a file on
 * its first request and keeps the tree in a map held for the run; a DataNode is only a set of
 * pointers into that tree. The ReadData overloads check a node's kind and then convert it, and a
 * mismatch goes through Fail, which finds the node's place by searching the tree for its address.
 * So a tree must not change or move once nodes to it exist.
 */
#include "engine/assets/DataNode.h"

#include <charconv>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/internal/AssetFault.h"
#include "engine/core/PerRun.h"

namespace Engine {

using JsonValue = nlohmann::ordered_json;

struct DataFile {
    std::string path;
    JsonValue root;
};

namespace {

constexpr int kDeepestNesting = 100;

// A map entry keeps its address while others are added, which the pointers in every DataNode rely
// on.
struct OpenFiles {
    std::map<std::string, DataFile, std::less<>> byPath;
};

std::optional<JsonValue> Parse(std::string_view a_path, const std::string& a_text) {
    bool tooDeep = false;
    // The root has depth 0, so a value inside 100 lists or objects still passes and one inside 101
    // does not. Refusing a value only drops it from the tree without an exception, so the flag has
    // to be checked after the parse.
    const auto keep = [&](int a_depth, JsonValue::parse_event_t, JsonValue&) {
        tooDeep |= a_depth > kDeepestNesting;
        return !tooDeep;
    };
    try {
        // The two flags make a syntax error throw and let the file contain comments.
        JsonValue root = JsonValue::parse(a_text, keep, true, true);
        if (!tooDeep) return root;
        ReportAssetFault(a_path, "nested too deeply");
    } catch (const JsonValue::exception& error) {
        // Cuts the library's bracketed error code, which ends at the first space. Without a space,
        // find gives npos, and adding 1 wraps to 0, which keeps the whole message.
        const std::string_view message = error.what();
        ReportAssetFault(a_path, message.substr(message.find(' ') + 1));
    }
    return std::nullopt;
}

/// The way down to the value, with an object's name in place of its index.
std::optional<std::string> PlaceOf(const JsonValue& a_value, const JsonValue& a_within) {
    // Compares addresses, not contents, so two equal values keep their own places. An empty text
    // means "found right here", while none means "not in this branch".
    if (&a_value == &a_within) return "";
    if (!a_within.is_structured()) return std::nullopt;
    for (const auto& item : a_within.items()) {
        const JsonValue& member = item.value();
        const std::optional<std::string> rest = PlaceOf(a_value, member);
        if (!rest) continue;
        // In {"children": [{"name": "Title", "scale": "x"}]} the bad scale is placed at
        // "/children/Title/scale"; an element without a text for its name shows its index instead.
        const bool named = a_within.is_array() && member.contains("name") && member["name"].is_string();
        return "/" + (named ? member["name"].get<std::string>() : item.key()) + *rest;
    }
    return std::nullopt;
}

template <class Vector>
bool ReadVector(const DataNode& a_node, Vector& o_value, int a_fewest) {
    const std::vector<DataNode> elements = a_node.Elements();
    // A single number has no elements, so it counts as a full vector and the loop reads the same
    // node for each axis. Any other value that is not a list counts 0 and fails. For a Vec3, 2
    // sets all three axes, while [4, 5] sets x and y and leaves z.
    const int count = a_node.IsNumber() ? Vector::length() : static_cast<int>(elements.size());
    if (count < a_fewest || count > Vector::length()) {
        return a_node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int i = 0; i < count; ++i) {
        if (!ReadData(elements.empty() ? a_node : elements[i], o_value[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<DataNode> DataNode::Open(std::string_view a_path) {
    auto& files = PerRun<OpenFiles>().byPath;
    auto file = files.find(a_path);
    if (file == files.end()) {
        const std::optional<std::string> text = Assets::ReadFile(a_path);
        if (!text) ReportAssetFault(a_path, "there is no such asset");
        std::optional<JsonValue> root = text ? Parse(a_path, *text) : std::nullopt;
        // A file that fails is not kept, so the next Open tries it again; ReportAssetFault drops
        // the repeated line.
        if (!root) return std::nullopt;
        file = files.emplace(a_path, DataFile{std::string{a_path}, std::move(*root)}).first;
    }
    return DataNode{file->second, file->second.root, nullptr};
}

bool DataNode::IsNull() const {
    return m_value->is_null();
}

bool DataNode::IsNumber() const {
    return m_value->is_number();
}

bool DataNode::IsString() const {
    return m_value->is_string();
}

bool DataNode::IsArray() const {
    return m_value->is_array();
}

bool DataNode::IsObject() const {
    return m_value->is_object();
}

std::vector<DataNode> DataNode::Elements() const {
    std::vector<DataNode> elements;
    // The library would iterate a lone number as if it were its own single element, and ReadVector
    // needs an empty list there.
    if (!IsArray()) return elements;
    for (const JsonValue& element : *m_value) elements.push_back({*m_file, element, m_owner});
    return elements;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    std::vector<std::pair<std::string_view, DataNode>> members;
    if (!IsObject()) return members;
    // Members come in the order of the file, and the keys are views into the tree, not copies.
    for (const auto& [key, member] : m_value->get_ref<const JsonValue::object_t&>()) {
        members.emplace_back(key, DataNode{*m_file, member, m_owner});
    }
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view a_key) const {
    const auto found = m_value->find(std::string{a_key});
    if (found == m_value->end()) return std::nullopt;
    return DataNode{*m_file, *found, m_owner};
}

bool DataNode::Fail(std::string_view a_problem) const {
    const std::string place = PlaceOf(*m_value, m_file->root).value_or("");
    ReportAssetFault(fmt::format("{}, at {}", m_file->path, place.empty() ? "the top" : place), a_problem);
    return false;
}

bool ReadData(const DataNode& a_node, bool& o_value) {
    if (!a_node.Json().is_boolean()) return a_node.Fail("expected true or false");
    o_value = a_node.Json().get<bool>();
    return true;
}

bool ReadData(const DataNode& a_node, double& o_value) {
    if (!a_node.IsNumber()) return a_node.Fail("expected a number");
    o_value = a_node.Json().get<double>();
    return true;
}

bool ReadData(const DataNode& a_node, float& o_value) {
    double number = 0;
    if (!ReadData(a_node, number)) return false;
    // Checked before the cast, because converting a double beyond float's range is undefined. 1e39
    // is refused here.
    if (std::abs(number) > std::numeric_limits<float>::max()) return a_node.Fail("the number is too large");
    o_value = static_cast<float>(number);
    return true;
}

bool ReadData(const DataNode& a_node, int& o_value) {
    // This goes by how the number is written: 3 passes, 3.0 does not. A double holds every int
    // exactly, so the range can be checked before narrowing, and 3000000000 is refused.
    if (!a_node.Json().is_number_integer()) return a_node.Fail("expected a whole number");
    const auto number = a_node.Json().get<double>();
    if (std::abs(number) > std::numeric_limits<int>::max()) return a_node.Fail("the number is too large");
    o_value = static_cast<int>(number);
    return true;
}

bool ReadData(const DataNode& a_node, std::string& o_value) {
    if (!a_node.IsString()) return a_node.Fail("expected a text");
    o_value = a_node.Json().get<std::string>();
    return true;
}

bool ReadData(const DataNode& a_node, IVec2& o_value) {
    return ReadVector(a_node, o_value, 2);
}

bool ReadData(const DataNode& a_node, Vec2& o_value) {
    return ReadVector(a_node, o_value, 2);
}

bool ReadData(const DataNode& a_node, Vec3& o_value) {
    return ReadVector(a_node, o_value, 2);
}

bool ReadData(const DataNode& a_node, Vec4& o_value) {
    return ReadVector(a_node, o_value, 4);
}

bool ReadData(const DataNode& a_node, Color& o_value) {
    std::string text;
    if (!ReadData(a_node, text)) return false;
    if (text.size() == 7) text += "ff";
    std::uint32_t bits = 0;
    // Taken after the alpha is added, since that can move the text.
    const char* end = text.data() + text.size();
    // The parse must reach the end, so a stray letter as in "#12g456" is refused. Eight hex digits
    // just fill the 32 bits and cannot overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return a_node.Fail("expected a colour, #rrggbb or #rrggbbaa");
    }
    // "#ff8000" has become ff8000ff by now: red 255 / 255 = 1, green 128 / 255 = about 0.5, blue 0
    // and alpha 1.
    const auto channel = [&](int a_shift) { return static_cast<float>((bits >> a_shift) & 0xffU) / 255; };
    o_value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

}  // namespace Engine
