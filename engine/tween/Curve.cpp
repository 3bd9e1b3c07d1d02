/*
 * Turns a time into progress, by the formula of a named ease or along a cubic line through keys,
 * and reads either form from data. A curve with keys ignores its ease. The slopes and the call
 * operator divide by the time between keys, so they rely on the strict rise that ReadData checks.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.

float In(EEase a_family, float a_time) {
    const float square = a_time * a_time;
    switch (a_family) {
        case EEase::InSine: return 1 - std::cos(a_time * glm::half_pi<float>());
        case EEase::InQuad: return square;
        case EEase::InCubic: return square * a_time;
        case EEase::InQuart: return square * square;
        case EEase::InCirc: return 1 - std::sqrt(1 - square);
        default: return square * ((kOvershoot + 1) * a_time - kOvershoot);
    }
}

float Eased(EEase a_ease, float a_time) {
    // The ends skip the formulas, so that rounding in them cannot leave a finished motion just off
    // its goal.
    if (a_ease == EEase::Linear || a_time == 0 || a_time == 1) return a_time;
    // After Linear the eases come in threes: in, out, and in-out.
    const int form = (static_cast<int>(a_ease) - 1) % 3;
    // OutCubic is 8, so its form is 1 and its family 7, which is InCubic.
    const auto family = static_cast<EEase>(static_cast<int>(a_ease) - form);
    if (form == 0) return In(family, a_time);
    if (form == 1) return 1 - In(family, 1 - a_time);
    return a_time < 0.5f ? In(family, 2 * a_time) / 2 : 1 - In(family, 2 - 2 * a_time) / 2;
}

/// Level at a peak or a dip, so that the line does not swing beyond such a key.
float SlopeAt(const std::vector<Vec2>& a_keys, std::size_t a_index) {
    // An end key stands in for its missing neighbour, which leaves the slope of the one piece
    // beside it.
    const Vec2 before = a_keys[a_index == 0 ? 0 : a_index - 1];
    const Vec2 after = a_keys[std::min(a_index + 1, a_keys.size() - 1)];
    const bool inner = a_index > 0 && a_index + 1 < a_keys.size();
    if (inner && (a_keys[a_index].y - before.y) * (after.y - a_keys[a_index].y) <= 0) return 0;
    return (after.y - before.y) / (after.x - before.x);
}

}  // namespace

float Curve::operator()(float a_time) const {
    if (m_keys.empty()) return Eased(m_ease, std::clamp(a_time, 0.0f, 1.0f));
    // Negated so that a NaN time also stops here. Past both checks the time lies before the last
    // key, which ends the search below.
    if (!(a_time > m_keys.front().x)) return m_keys.front().y;
    if (a_time >= m_keys.back().x) return m_keys.back().y;

    std::size_t next = 1;
    while (m_keys[next].x <= a_time) ++next;
    const Vec2 from = m_keys[next - 1];
    const Vec2 span = m_keys[next] - from;
    const float t = (a_time - from.x) / span.x;
    const float bend = (1 - t) * SlopeAt(m_keys, next - 1) - t * SlopeAt(m_keys, next);
    // Smoothstep plus a bend that is 0 at both keys, so the line meets them. Slopes are per unit
    // of time, hence span.x.
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

bool ReadData(const DataNode& a_node, Curve& o_curve) {
    if (a_node.IsString()) {
        EEase ease{};
        if (!ReadData(a_node, ease)) return false;
        o_curve = ease;
        return true;
    }
    std::vector<Vec2> keys;
    if (!ReadData(a_node, keys)) return false;
    // Equal times are refused too, as they would make span.x 0.
    const auto notRising = [](Vec2 a_key, Vec2 a_next) { return a_next.x <= a_key.x; };
    if (keys.empty() || std::ranges::adjacent_find(keys, notRising) != keys.end()) {
        return a_node.Fail("expected keys in rising time");
    }
    o_curve = Curve{std::move(keys)};
    return true;
}

}  // namespace Engine
