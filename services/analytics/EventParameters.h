#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace OrvaneAnalytics {

/// An integer, a floating-point number or a text; `monostate` is a missing value.
using ParameterValue = std::variant<std::monostate, int, double, std::string>;

/// Named values, in the order in which they are sent: `{{"result", "won"}, {"level", 3}}`.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

std::string ValueToJson(const ParameterValue& a_value);
/// The text of a JSON object.
std::string ToJson(const EventParameters& a_parameters);
/// One "\nname: value" for each parameter.
std::string ToLogLines(const EventParameters& a_parameters);

}  // namespace OrvaneAnalytics
