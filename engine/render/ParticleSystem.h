#pragma once

#include <cstdint>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SortedDrawable.h"

namespace Engine {

/// Plays a particle effect from its beginning whenever it is enabled, in the world or under a canvas.
///
/// Its fields are those of `ParticleEffect`, and `color`, `sortingLayer`, `order`, `simulationSpeed` (1) and
/// `unscaled` (goes on at time scale 0). For several kinds of particle, give it children with systems of their own.
///
///     "ParticleSystem": { "sprite": "Fx[Star]", "burst": 12, "life": [0.4, 0.7], "speed": [3, 6], "drag": 3,
///                         "gravity": 4, "size": [0.2, 0.4], "spin": [-360, 360], "colors": ["#ffd23f", "#ffffff"],
///                         "sizeOverLife": [0.5, 1, 0], "colorOverLife": ["#ffffff", "#ffffff00"], "order": 200 }
class ParticleSystem final : public SortedDrawable {
public:
    /// Seconds at a simulation speed of 1.
    float Duration() const { return m_effect.Duration(); }
    float SimulationSpeed() const { return m_simulationSpeed; }

    void Draw(DrawContext& a_context) override;
    void Describe(Fields& a_fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    ParticleEffect m_effect;
    float m_simulationSpeed = 1;
    bool m_unscaled = false;

    double m_time = 0;
    std::uint32_t m_seed = 0;
};

}  // namespace Engine
