// The tweens of an object's pose.

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

/// A Catmull-Rom curve, cut into short straight pieces so that it can be walked at an even speed.
class Spline {
public:
    // Needs at least one point, which Path checks. Both lists grow together: m_distances[i] is the
    // length walked up to m_points[i], so three points give 21 entries in each.
    explicit Spline(const std::vector<Vec3>& a_points) : m_points{a_points.front()}, m_distances{0} {
        constexpr int kPieces = 10;
        // The first and last points repeat as their own missing neighbours, so the curve also
        // covers the outermost stretches.
        const auto point = [&](int a_index) { return a_points[std::clamp<int>(a_index, 0, a_points.size() - 1)]; };
        for (int i = 0; i + 1 < std::ssize(a_points); ++i) {
            const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
            for (int piece = 1; piece <= kPieces; ++piece) {
                const float t = static_cast<float>(piece) / kPieces;
                const Vec3 cubic = 3.0f * (b - c) + d - a;
                const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
                // At t = 1 this comes to c, so the curve passes through each given point.
                const Vec3 next = b + 0.5f * t * (c - a + t * (square + t * cubic));
                m_distances.push_back(m_distances.back() + glm::distance(m_points.back(), next));
                m_points.push_back(next);
            }
        }
    }

    // Finds a place by length walked, not by point index. With distances 0, 2 and 6, a share of
    // 0.5 is 3 along, a quarter into the second piece.
    Vec3 At(float a_share) const {
        // An ease such as InBack dips below 0. Without the clamp the search could return the first
        // entry, and next - 1 would wrap around.
        const float distance = std::max(a_share, 0.0f) * m_distances.back();
        // The first distance strictly beyond the wanted one, so the piece has a length above 0 to
        // divide by even where points repeat. A share of 1 or more finds none and stays on the
        // last point.
        const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        if (next == m_points.size()) return m_points.back();
        const float piece = m_distances[next] - m_distances[next - 1];
        return glm::mix(m_points[next - 1], m_points[next], (distance - m_distances[next - 1]) / piece);
    }

private:
    std::vector<Vec3> m_points;
    std::vector<float> m_distances;
};

/// Half-waves to either side in turn, each lower than the one before.
float Punch(float a_progress, int a_swings, float a_elasticity) {
    // An exact 0, so that the scale ends on its rest value without rounding error.
    if (a_progress >= 1) return 0;
    const auto swings = static_cast<float>(a_swings);
    // Falls by one step per half-wave. With 4 swings, progress 0.375 is the middle of the second:
    // height 0.75, wave -0.5625 before elasticity.
    const float height = 1 - std::floor(a_progress * swings) / swings;
    const float wave = std::sin(a_progress * swings * glm::pi<float>()) * height * height;
    return wave < 0 ? wave * a_elasticity : wave;
}

}  // namespace

Tween Tween::Move(SceneObject& a_target, Vec3 a_worldPosition, float a_seconds) {
    return Property(a_target, &Transform::Position, &Transform::SetPosition, a_worldPosition, a_seconds);
}

Tween Tween::MoveLocal(SceneObject& a_target, Vec3 a_position, float a_seconds) {
    return Property(a_target, &Transform::LocalPosition, &Transform::SetLocalPosition, a_position, a_seconds);
}

Tween Tween::MoveLocalX(SceneObject& a_target, float a_x, float a_seconds) {
    const auto get = [](SceneObject* a_object) { return a_object->LocalPosition().x; };
    const auto set = [](SceneObject* a_object, float a_value) {
        // Read anew at each step, so that something else may move y and z meanwhile.
        const Vec3 position = a_object->LocalPosition();
        a_object->SetLocalPosition({a_value, position.y, position.z});
    };
    return Property(a_target, get, set, a_x, a_seconds);
}

Tween Tween::MoveAnchored(SceneObject& a_target, Vec2 a_position, float a_seconds) {
    return Property(a_target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, a_position, a_seconds);
}

Tween Tween::Path(SceneObject& a_target, const std::vector<Vec3>& a_points, float a_seconds) {
    if (a_points.empty()) return {};
    // The share is the eased progress. The path starts at its first point, wherever the object
    // stands.
    return Value(a_target, 0.0f, 1.0f, a_seconds,
                 [&a_target, spline = Spline{a_points}](float a_share) { a_target.SetPosition(spline.At(a_share)); });
}

Tween Tween::Scale(SceneObject& a_target, Vec3 a_scale, float a_seconds) {
    return Property(a_target, &Transform::LocalScale, &Transform::SetLocalScale, a_scale, a_seconds);
}

Tween Tween::RotateLocal(SceneObject& a_target, Vec3 a_degrees, float a_seconds) {
    // The start rotation is read only when the tween begins. Slerp takes the shorter way round, so
    // 270 degrees about one axis turns 90 the other way.
    return Make(a_target, a_seconds, [&a_target, to = FromEuler(a_degrees)]() -> Apply {
        return [&a_target, from = a_target.LocalRotation(), to](float a_progress) {
            a_target.SetLocalRotation(glm::slerp(from, to, a_progress));
        };
    });
}

Tween Tween::PunchScale(SceneObject& a_target, Vec3 a_strength, float a_seconds, int a_vibrations, float a_elasticity) {
    return Make(a_target, a_seconds, [=, &a_target]() -> Apply {
        return [=, &a_target, rest = a_target.LocalScale()](float a_progress) {
            // At least one swing, since Punch divides by their number.
            a_target.SetLocalScale(rest + a_strength * Punch(a_progress, std::max(a_vibrations, 1), a_elasticity));
        };
    });
}

// The jolts live in the curve, and the tween only turns by what the curve gives. Setting another
// ease on the result would therefore replace the shake.
Tween Tween::ShakeRotation(SceneObject& a_target, float a_seconds, float a_degrees, int a_vibrato, float a_randomness) {
    // 10 a second for half a second makes 5 jolts, with keys at 1/6 to 5/6 and fades of 1, 0.8,
    // 0.6, 0.4 and 0.2.
    const int jolts = std::max(static_cast<int>(static_cast<float>(a_vibrato) * a_seconds), 2);
    std::vector<Vec2> keys{{0, 0}};
    for (int i = 0; i < jolts; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(jolts);
        // Drawn once here, so each loop repeats the same jolts. A randomness of 90 leaves between
        // half and all of the reach.
        const float reach = 1 - Random::Range(0.0f, a_randomness / 180);
        keys.emplace_back((i + 1.0f) / (jolts + 1.0f), (i % 2 == 0 ? 1.0f : -1.0f) * fade * reach);
    }
    keys.emplace_back(1, 0);
    return Make(a_target, a_seconds,
                [=, &a_target]() -> Apply {
                    return [=, &a_target, rest = a_target.LocalRotation()](float a_swing) {
                        // Multiplied on the right, so the turn is about the object's own z axis,
                        // from its rest rotation.
                        a_target.SetLocalRotation(rest * FromEuler({0, 0, a_swing * a_degrees}));
                    };
                })
        .Ease(Curve{keys});
}

}  // namespace Engine
