#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// Scrolls its evenly spaced children along one axis without end; one that passes the threshold goes to the back.
class MovingShelves : public Engine::Component {
public:
    static constexpr float THRESHOLD = 7;

    void Describe(Engine::Fields& a_fields) override;

protected:
    explicit MovingShelves(Engine::Vec3 a_axis) : m_axis(a_axis) {}

    float m_threshold = THRESHOLD;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Vec3 m_axis;
    float m_speed = 0;   ///< Units a second; its sign is the direction.
    float m_length = 0;  ///< After which the row repeats, signed like the speed.
};

/// A conveyor that runs sideways. Its children are listed from left to right.
class MovingShelvesLine final : public MovingShelves {
public:
    MovingShelvesLine() : MovingShelves({1, 0, 0}) {}
};

/// A conveyor that runs up or down. Its children are listed from the bottom up.
class MovingShelvesVertical final : public MovingShelves {
public:
    MovingShelvesVertical() : MovingShelves({0, 1, 0}) {}

    void Describe(Engine::Fields& a_fields) override;
};

}  // namespace Quelbor
