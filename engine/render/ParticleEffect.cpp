#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

/// More particles than this in one effect are a slip in the data, and the frame would never end.
constexpr int kMostParticles = 5000;
/// Keeps the number of a particle within its type.
constexpr double kLastBirth = 1e15;

/// The random numbers of one particle: the same each time that it is worked out.
class Dice {
public:
    Dice(std::uint32_t a_seed, std::int64_t a_particle)
        : m_state(std::uint64_t{a_seed} << 32 ^ static_cast<std::uint64_t>(a_particle)) {}

    /// From 0 up to, but not including, 1.
    float Share() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<float>(bits >> 40) * 0x1p-24f;
    }
    float In(FloatRange a_range) { return glm::mix(a_range.min, a_range.max, Share()); }

private:
    std::uint64_t m_state;
};

float Mix(float a_from, float a_to, float a_share) {
    return glm::mix(a_from, a_to, a_share);
}

template <typename T>
T OverLife(const std::vector<T>& a_values, float a_share, T a_neutral) {
    if (a_values.empty()) return a_neutral;
    const float place = a_share * static_cast<float>(a_values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Mix(a_values[index], a_values[std::min(index + 1, a_values.size() - 1)], glm::fract(place));
}

/// Adds the particle unless its life is over. `a_turn` is its share of the range of directions.
void AddParticle(const ParticleEffect& a_effect, Dice a_dice, float a_turn, float a_age,
                 std::vector<Particle>& o_particles) {
    const float life = a_dice.In(a_effect.life);
    if (a_age >= life) return;

    const float direction = glm::radians(Mix(a_effect.direction.min, a_effect.direction.max, a_turn));
    const Vec2 heading{std::cos(direction), std::sin(direction)};
    const Vec2 inBox = a_effect.box * Vec2{a_dice.Share() - 0.5f, a_dice.Share() - 0.5f};
    const Vec2 start = inBox + heading * a_dice.In(a_effect.radius);
    const Vec2 launch = heading * a_dice.In(a_effect.speed);
    const Vec2 gravity{0, -a_effect.gravity};

    // Motion against a drag that grows with the speed, in closed form.
    const float drag = a_effect.drag;
    const float slowing = std::exp(-drag * a_age);
    const float coasted = drag > 0 ? (1 - slowing) / drag : a_age;
    const float fallen = drag > 0 ? (a_age - coasted) / drag : a_age * a_age / 2;
    const Vec2 velocity = launch * slowing + gravity * coasted;

    Particle& particle = o_particles.emplace_back();
    particle.position = start + launch * coasted + gravity * fallen;
    particle.size = a_dice.In(a_effect.size) * OverLife(a_effect.sizeOverLife, a_age / life, 1.0f);
    particle.rotation = glm::radians(a_dice.In(a_effect.rotation));
    particle.rotation += glm::radians(a_dice.In(a_effect.spin)) * a_age;
    if (a_effect.alignToMotion) particle.rotation += std::atan2(velocity.y, velocity.x);
    particle.color = OverLife(a_effect.colorOverLife, a_age / life, Color{});
    if (!a_effect.colors.empty()) {
        const auto choice = static_cast<std::size_t>(a_dice.Share() * static_cast<float>(a_effect.colors.size()));
        particle.color = particle.color * a_effect.colors[choice];
    }
}

/// Calls back with the number and the age of each birth, one every `a_interval`, whose particle may still be alive:
/// the latest `a_most` of them.
void ForEachRecentBirth(const ParticleEffect& a_effect, double a_time, double a_interval, int a_most, auto a_visit) {
    const auto number = [](double a_birth) {
        return static_cast<std::int64_t>(std::clamp(a_birth, -kLastBirth, kLastBirth));
    };
    std::int64_t last = number(std::floor(a_time / a_interval));
    if (!a_effect.loop) last = std::min(last, number(std::ceil(a_effect.Duration() / a_interval)) - 1);
    std::int64_t first = std::max(number(std::ceil((a_time - a_effect.life.max) / a_interval)), last - a_most + 1);
    if (!a_effect.loop || !a_effect.prewarm) first = std::max<std::int64_t>(first, 0);
    for (std::int64_t birth = first; birth <= last; ++birth) {
        a_visit(birth, static_cast<float>(std::max(a_time - static_cast<double>(birth) * a_interval, 0.0)));
    }
}

}  // namespace

bool ReadData(const DataNode& a_node, FloatRange& o_range) {
    Vec2 limits{0};
    if (!ReadData(a_node, limits)) return false;
    o_range = {std::min(limits.x, limits.y), std::max(limits.x, limits.y)};
    return true;
}

void ParticleEffect::ParticlesAt(double a_time, std::uint32_t a_seed, std::vector<Particle>& o_particles) const {
    o_particles.clear();
    const double time = a_time - delay;
    if (time < 0 || life.max <= 0) return;

    if (const int count = std::min(burst, kMostParticles); count > 0) {
        const double interval = Duration() > 0 ? Duration() : life.max;
        ForEachRecentBirth(*this, time, interval, kMostParticles / count, [&](std::int64_t a_birth, float a_age) {
            // Each one has its own slice of the directions, so that a small burst is never lopsided.
            for (int i = 0; i < count; ++i) {
                Dice dice{a_seed, a_birth * count + i};
                const float turn = (static_cast<float>(i) + dice.Share()) / static_cast<float>(count);
                AddParticle(*this, dice, turn, a_age, o_particles);
            }
        });
    }
    if (rate > 0) {
        ForEachRecentBirth(*this, time, 1.0 / rate, kMostParticles, [&](std::int64_t a_birth, float a_age) {
            Dice dice{~a_seed, a_birth};
            const float turn = dice.Share();
            AddParticle(*this, dice, turn, a_age, o_particles);
        });
    }
}

void ParticleEffect::Describe(Fields& a_fields) {
    a_fields.Optional("sprite", sprite);
    a_fields.Optional("burst", burst);
    a_fields.Optional("rate", rate);
    a_fields.Optional("duration", duration);
    a_fields.Optional("loop", loop);
    a_fields.Optional("prewarm", prewarm);
    a_fields.Optional("delay", delay);
    a_fields.Optional("radius", radius);
    a_fields.Optional("box", box);
    a_fields.Optional("life", life);
    a_fields.Optional("direction", direction);
    a_fields.Optional("speed", speed);
    a_fields.Optional("gravity", gravity);
    a_fields.Optional("drag", drag);
    a_fields.Optional("size", size);
    a_fields.Optional("rotation", rotation);
    a_fields.Optional("spin", spin);
    a_fields.Optional("alignToMotion", alignToMotion);
    a_fields.Optional("colors", colors);
    a_fields.Optional("sizeOverLife", sizeOverLife);
    a_fields.Optional("colorOverLife", colorOverLife);
}

}  // namespace Engine
