/*
 * Joins place and problem into one line and logs it only when the set of lines reported this run
 * did not hold it yet.
 */
#include "engine/assets/internal/AssetFault.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {

void ReportAssetFault(std::string_view a_place, std::string_view a_problem) {
    struct Reported {
        std::set<std::string> lines;
    };
    const auto [line, isNew] = PerRun<Reported>().lines.insert(fmt::format("{}: {}", a_place, a_problem));
    if (isNew) Log::Write(Log::ELevel::Error, *line);
}

}  // namespace Engine
