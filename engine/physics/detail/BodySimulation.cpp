/*
 * Runs the Box2D world and carries positions between it and the scene. Each step first brings the
 * bodies in line with their objects, then simulates, then writes the results back. The position
 * kept in each entry tells the two directions apart: an object found elsewhere was moved by other
 * code, and its body must follow. The world exists only while there are entries.
 */
#include "engine/physics/detail/BodySimulation.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/detail/Box2dShape.h"

namespace Engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kLongestStep = 1.0f / 50;
// With fewer, a stack of twenty sags and bounces.
constexpr int kVelocityIterations = 200;
constexpr int kPositionIterations = 20;
// All bodies weigh the same, also one without a fixture, which would otherwise hang in the air.
const b2MassData kMass{.mass = 1, .center = {0, 0}, .I = 0};

}  // namespace

void BodySimulation::Add(Rigidbody& a_rigidbody) {
    if (!m_world) {
        m_world = std::make_unique<b2World>(b2Vec2{0, kGravity});
        m_world->SetContactFilter(this);
    }
    // The collider is looked up here once, and may be null; the body then falls without a fixture.
    m_entries.push_back({&a_rigidbody, a_rigidbody.Object().Get<Collider>()});
}

void BodySimulation::Remove(Rigidbody& a_rigidbody) {
    // The rigid body must have been added, as the result is used unchecked.
    const auto entry = std::ranges::find(m_entries, &a_rigidbody, &Entry::rigidbody);
    // An entry that has not yet seen a step has no body to destroy.
    if (entry->body) m_world->DestroyBody(entry->body);
    m_entries.erase(entry);
    WakeAll();
    if (m_entries.empty()) m_world.reset();
}

void BodySimulation::Refilter() {
    for (const Entry& entry : m_entries) {
        // A body has at most one fixture, so the head of the list is enough. Box2D asks
        // ShouldCollide again at the next step.
        if (entry.body && entry.body->GetFixtureList()) entry.body->GetFixtureList()->Refilter();
    }
    WakeAll();
}

void BodySimulation::Step(float a_seconds) {
    // Without entries there is no world to step.
    if (m_entries.empty() || a_seconds <= 0) return;
    for (Entry& entry : m_entries) FollowObject(entry);
    // Whole frames, cut into equal steps, move more evenly than fixed steps that beat against the frame rate.
    const int steps = static_cast<int>(std::ceil(a_seconds / kLongestStep));
    // A frame of 0.033 s gives ceil(1.65) = 2 steps of 0.0165 s each.
    for (int i = 0; i < steps; ++i) {
        m_world->Step(a_seconds / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    }
    for (Entry& entry : m_entries) MoveObject(entry);
}

bool BodySimulation::ShouldCollide(b2Fixture* a_first, b2Fixture* a_second) {
    // One side is enough, because IgnoreCollision enters the pair on both.
    return !ColliderOf(*a_first->GetBody()).Ignores(ColliderOf(*a_second->GetBody()));
}

const Collider& BodySimulation::ColliderOf(const b2Body& a_body) const {
    // Box2D asks only about bodies with fixtures, and FollowObject gives a fixture only to an
    // entry with a collider, so both lookups succeed.
    return *std::ranges::find(m_entries, &a_body, &Entry::body)->collider;
}

void BodySimulation::CreateBody(Entry& a_entry) {
    a_entry.position = a_entry.rigidbody->Object().Position();
    b2BodyDef definition;
    definition.type = a_entry.rigidbody->IsStatic() ? b2_staticBody : b2_dynamicBody;
    definition.position = ToBox2d(a_entry.position);
    definition.fixedRotation = true;
    a_entry.body = m_world->CreateBody(&definition);
    a_entry.body->SetMassData(&kMass);
}

void BodySimulation::FollowObject(Entry& a_entry) {
    if (!a_entry.body) CreateBody(a_entry);
    b2Body& body = *a_entry.body;

    // MoveObject records what it wrote, so a difference here means that something else moved the
    // object. The body jumps there and keeps its velocity.
    if (const Vec2 position = a_entry.rigidbody->Object().Position(); position != a_entry.position) {
        a_entry.position = position;
        body.SetTransform(ToBox2d(position), 0);
        // Whatever slept on top of the moved body has to notice that its support is gone.
        WakeAll();
    }

    const Collider* collider = a_entry.collider.Get();
    const bool solid = collider && collider->IsEnabled() && !collider->IsTrigger();
    if (solid && !body.GetFixtureList()) {
        // The shape is placed relative to the body's origin. Density 0 keeps Box2D from replacing
        // the mass set in CreateBody. The size is taken now and holds until the fixture is
        // dropped.
        body.CreateFixture(ToBox2d(collider->WorldShape(), a_entry.position).get(), 0);
    } else if (!solid && body.GetFixtureList()) {
        body.DestroyFixture(body.GetFixtureList());
        // Box2D may work out the mass anew when a fixture goes, so it is set again.
        body.SetMassData(&kMass);
        WakeAll();
    }
}

void BodySimulation::MoveObject(Entry& a_entry) {
    b2Body& body = *a_entry.body;
    // A sleeping body has not moved, so its object can be left alone.
    if (!body.IsAwake()) return;
    // Contacts can push a body sideways. It is put back to its recorded x and loses its sideways
    // speed, once a frame after all the steps.
    if (a_entry.rigidbody->LocksX() && body.GetPosition().x != a_entry.position.x) {
        body.SetTransform({a_entry.position.x, body.GetPosition().y}, 0);
        body.SetLinearVelocity({0, body.GetLinearVelocity().y});
    }
    SceneObject& object = a_entry.rigidbody->Object();
    object.SetPosition({body.GetPosition().x, body.GetPosition().y, object.Position().z});
    // Read back from the object, not the body, so that a rounding difference does not look like a
    // move from outside.
    a_entry.position = object.Position();
}

void BodySimulation::WakeAll() {
    for (const Entry& entry : m_entries) {
        if (entry.body) entry.body->SetAwake(true);
    }
}

}  // namespace Engine
