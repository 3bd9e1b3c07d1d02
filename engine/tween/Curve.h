#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class DataNode;

enum class EEase {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

/// Maps time from 0 to 1 to progress: a named ease, or a smooth line through keys.
/// In data it is a name, "OutBack", or keys in rising time, [[0, 0], [0.7, 1.1], [1, 1]].
class Curve {
public:
    Curve(EEase a_ease = EEase::OutQuad) : m_ease(a_ease) {}
    explicit Curve(std::vector<Vec2> a_keys) : m_keys(std::move(a_keys)) {}

    float operator()(float a_time) const;

private:
    EEase m_ease = EEase::Linear;
    std::vector<Vec2> m_keys;
};

bool ReadData(const DataNode& a_node, Curve& o_curve);

}  // namespace Engine
