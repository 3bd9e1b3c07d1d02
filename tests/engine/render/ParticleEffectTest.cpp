/*
 * Checks what an effect reports at a given moment: how many particles are alive, where one has
 * flown to, and how large and what colour it is part-way through life. Nothing is carried over
 * from one moment to the next, so a time may be asked for directly, even one a day into a loop.
 * The helper below passes the same second argument each time, which leaves the effect and the time
 * as the only things that vary.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEffect.h"

namespace Testing {
namespace {

using namespace Engine;

std::vector<Particle> ParticlesAt(const ParticleEffect& a_effect, double a_time) {
    std::vector<Particle> particles;
    a_effect.ParticlesAt(a_time, 1, particles);
    return particles;
}

TEST(ParticleEffect, BurstsAndRatesKeepTheRightNumberAlive) {
    // The counts follow from particles that live for one second. A rate of 10 has made three by
    // 0.25, at 0, 0.1 and 0.2. With a duration of 0.5 it makes five, and at 1.25 only those from
    // 0.3 and 0.4 remain. Past 5000 the number is capped.
    const struct {
        const char* what;
        ParticleEffect effect;
        double time;
        std::size_t alive;
    } cases[] = {
        {"a burst", {.burst = 7}, 0, 7},
        {"a burst that is over", {.burst = 7}, 1.5, 0},
        {"a burst that is not due", {.burst = 7, .delay = 1}, 0.5, 0},
        {"bursts that overlap", {.burst = 7, .duration = 0.5f, .loop = true}, 60.25, 14},
        {"a rate that has just begun", {.rate = 10}, 0.25, 3},
        {"a rate that has ended", {.rate = 10, .duration = 0.5f}, 1.25, 2},
        {"a loop a day later", {.rate = 10, .loop = true}, 86400.05, 10},
        {"a warm loop", {.rate = 10, .loop = true, .prewarm = true}, 0.05, 10},
        {"an absurd burst", {.burst = 2000000000}, 0, 5000},
        {"an absurd rate", {.rate = 1e9f}, 0.5, 5000},
    };
    for (const auto& one : cases) EXPECT_EQ(ParticlesAt(one.effect, one.time).size(), one.alive) << one.what;
}

TEST(ParticleEffect, FliesAsSmallStepsOfGravityAndDragWouldMoveIt) {
    for (const float drag : {0.0f, 3.0f}) {
        constexpr float kStep = 1e-4f;
        Vec2 position{0};
        Vec2 velocity{5, 0};
        // 5000 steps of 1e-4 make up the 0.5 seconds asked of the effect below. Without drag the
        // path ends near (2.5, -1).
        for (int step = 0; step < 5000; ++step) {
            velocity += (Vec2{0, -8} - velocity * drag) * kStep;
            position += velocity * kStep;
        }
        // Equal ends pin the speed at 5, and a positive gravity pulls down.
        const ParticleEffect effect{.burst = 1, .direction = {0, 0}, .speed = {5, 5}, .gravity = 8, .drag = drag};
        EXPECT_LT(glm::distance(ParticlesAt(effect, 0.5).at(0).position, position), 0.01f) << drag;
    }
}

TEST(ParticleEffect, SizeAndColourChangeOverLife) {
    const ParticleEffect effect{.burst = 1,
                                .size = {2, 2},
                                .colors = {{1, 0, 0, 1}},
                                .sizeOverLife = {0, 1, 0},
                                .colorOverLife = {{}, {1, 1, 1, 0}}};
    // At three quarters of life the size curve is half-way from 1 back to 0, so 2 becomes 1, and
    // the alpha has gone from 1 to 0.25.
    const Particle particle = ParticlesAt(effect, 0.75).at(0);
    EXPECT_FLOAT_EQ(particle.size, 1);
    EXPECT_EQ(particle.color, (Color{1, 0, 0, 0.25f}));
}

}  // namespace
}  // namespace Testing
