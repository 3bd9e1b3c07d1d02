#pragma once

#include <string_view>

namespace Engine {

/// Logs what is wrong with a file, or at a place in it, once a run however often the file is asked for.
void ReportAssetFault(std::string_view a_place, std::string_view a_problem);

}  // namespace Engine
