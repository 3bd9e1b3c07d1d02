/*
 * Turns event parameters into compact JSON for sending and into readable lines for the log.
 */
#include "services/analytics/EventParameters.h"

#include <nlohmann/json.hpp>

namespace OrvaneAnalytics {
namespace {

using Json = nlohmann::ordered_json;

struct MakeJson {
    // A missing value becomes JSON null; this exact overload wins over the generic one.
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& a_value) const { return a_value; }
};

std::string Dump(const Json& a_json) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return a_json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string ValueToJson(const ParameterValue& a_value) {
    return Dump(std::visit(MakeJson{}, a_value));
}

std::string ToJson(const EventParameters& a_parameters) {
    Json object = Json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& [name, value] : a_parameters) object[name] = std::visit(MakeJson{}, value);
    return Dump(object);
}

std::string ToLogLines(const EventParameters& a_parameters) {
    std::string lines;
    for (const auto& [name, value] : a_parameters) {
        // Texts are written without JSON quotes: "won" gives result: won.
        const auto* text = std::get_if<std::string>(&value);
        lines += "\n" + name + ": " + (text ? *text : ValueToJson(value));
    }
    return lines;
}

}  // namespace OrvaneAnalytics
