/*
 * Between frames a playing effect is no more than a clock and a seed, from which each draw works
 * out all particles anew. Enabling restarts the clock and takes a new seed, and updates move the
 * clock on. Drawing changes neither, so a frame painted twice looks the same.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawContext.h"

namespace Engine {
namespace {

struct SharedByAllSystems {
    std::uint32_t plays = 0;  ///< Serves as the next seed.
    // Refilled by each draw, so nothing in it may be relied on afterwards.
    std::vector<Particle> particles;
};

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Draw(DrawContext& a_context) {
    std::vector<Particle>& particles = PerRun<SharedByAllSystems>().particles;
    m_effect.ParticlesAt(m_time, m_seed, particles);
    const Sprite* sprite = m_effect.sprite;
    const float aspect = sprite ? sprite->size.y / sprite->size.x : 1;
    for (const Particle& particle : particles) {
        if (particle.size <= 0) continue;
        const Vec2 right = Vec2{std::cos(particle.rotation), std::sin(particle.rotation)} * particle.size / 2.0f;
        // Half the width turned a quarter anticlockwise, then scaled to half the height: at an
        // aspect of 0.5, (2, 0) gives (0, 1).
        const Vec2 up = Vec2{-right.y, right.x} * aspect;
        const Vec2 at = particle.position;
        const AtlasRegion region =
            sprite ? a_context.RegionOf(*sprite, particle.size / sprite->size.x) : a_context.White();
        const Color color = particle.color * GetColor();
        a_context.Quad({at - right + up, at + right + up, at - right - up, at + right - up}, region, color, color);
    }
}

void ParticleSystem::Describe(Fields& a_fields) {
    SortedDrawable::Describe(a_fields);
    m_effect.Describe(a_fields);
    a_fields.Optional("simulationSpeed", m_simulationSpeed);
    a_fields.Optional("unscaled", m_unscaled);
}

void ParticleSystem::OnEnable() {
    m_time = 0;
    // Each start takes the next number, so systems with the same effect scatter differently.
    m_seed = PerRun<SharedByAllSystems>().plays++;
}

void ParticleSystem::OnUpdate() {
    m_time += Time::Delta(m_unscaled ? EClock::Unscaled : EClock::Game) * m_simulationSpeed;
}

}  // namespace Engine
