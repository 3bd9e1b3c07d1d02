/*
 * Collects the lines asked for during a frame and hands them to whoever draws them.
 */
#include "engine/render/DebugLines.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine::DebugLines {
namespace {

struct Requests {
    std::uint64_t frame = 0;
    std::vector<Line> lines;
};

std::vector<Line>& CurrentLines() {
    Requests& requests = PerRun<Requests>();
    // The first call in a new frame, whether it adds or reads, drops the older lines.
    if (requests.frame != Time::Frame()) requests = {Time::Frame(), {}};
    return requests.lines;
}

}  // namespace

void Draw(Vec3 a_from, Vec3 a_to, Color a_color) {
    CurrentLines().push_back({a_from, a_to, a_color});
}

std::span<const Line> OfThisFrame() {
    return CurrentLines();
}

}  // namespace Engine::DebugLines
