/*
 * Counts frames and real time until the interval is full, then shows the average and starts again.
 * The rate picks the colour: 25 and up is green, 15 to 24 yellow, anything lower red.
 */
#include "toolkit/Scripts/Utils/Behaviours/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr int kSmoothRate = 25;
constexpr int kBearableRate = 15;
constexpr Color kGreen{0, 1, 0};
constexpr Color kYellow{1, 0.9215686f, 0.0156863f};
constexpr Color kRed{1, 0, 0};

Color ColorOf(int a_rate) {
    if (a_rate >= kSmoothRate) return kGreen;
    return a_rate >= kBearableRate ? kYellow : kRed;
}

}  // namespace

ENGINE_COMPONENT(FPSDisplay);

void FPSDisplay::Describe(Fields& a_fields) {
    a_fields.Optional("MeasureInterval", MeasureInterval);
}

void FPSDisplay::OnUpdate() {
    if (ElapsedTime < MeasureInterval) {
        ++FramesCount;
        ElapsedTime += Time::Delta(EClock::Real);
        // The frame that reports adds neither itself nor its time, so both sums cover the same
        // frames: 30 in 0.5 seconds show 60.
        return;
    }
    const int rate = SaturatingCast(static_cast<float>(FramesCount) / ElapsedTime);
    if (TextLabel) {
        TextLabel->SetText(fmt::format("{} FPS", rate));
        TextLabel->SetColor(ColorOf(rate));
    }
    ElapsedTime = 0;
    FramesCount = 0;
}

}  // namespace Tavrik
