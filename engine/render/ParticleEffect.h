#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Fields;

/// Each particle gets its own value between two limits. In data `[min, max]`, or one number for all.
struct FloatRange {
    float min = 0;
    float max = 0;
};

bool ReadData(const DataNode& a_node, FloatRange& o_range);

/// A particle at one moment.
struct Particle {
    Vec2 position{0};
    float size = 0;
    float rotation = 0;  ///< Radians.
    Color color;
};

/// How particles are born and move; the members are the fields in data. Lengths are in the object's local units
/// (canvas units under a canvas), angles in degrees anticlockwise, and the particles move along with the object.
///
/// A particle follows from a seed, its number and the time alone: nothing is simulated for frames that are not drawn,
/// and the game's random source is left alone.
struct ParticleEffect {
    const Sprite* sprite = nullptr;  ///< None gives plain squares.

    int burst = 0;                  ///< Born together at the start.
    float rate = 0;                 ///< Born each second, for `duration`.
    std::optional<float> duration;  ///< The longest life when not given.
    bool loop = false;              ///< The rate never ends, and the burst comes again after each `duration`.
    bool prewarm = false;           ///< A loop starts as if it had long been running.
    float delay = 0;                ///< Seconds before the start.

    FloatRange radius;  ///< Born this far out along its direction: `[0, r]` is a disc, `r` a ring.
    Vec2 box{0};        ///< Born anywhere in a rectangle of this size.

    FloatRange life{1, 1};
    FloatRange direction{0, 360};  ///< 90 is up.
    FloatRange speed;
    float gravity = 0;  ///< Pulls down.
    float drag = 0;     ///< At 1 a particle keeps about a third of its speed after a second.

    FloatRange size{1, 1};  ///< Its width.
    FloatRange rotation;
    FloatRange spin;             ///< Degrees a second.
    bool alignToMotion = false;  ///< Turns the sprite's right side to where it flies.
    std::vector<Color> colors;   ///< Each particle takes one of them.

    std::vector<float> sizeOverLife;   ///< Factors, spread evenly from birth to death.
    std::vector<Color> colorOverLife;  ///< Likewise.

    float Duration() const { return duration.value_or(life.max); }
    /// Fills the list with the particles that live `a_time` seconds after the effect was started.
    void ParticlesAt(double a_time, std::uint32_t a_seed, std::vector<Particle>& o_particles) const;

    void Describe(Fields& a_fields);
};

}  // namespace Engine
