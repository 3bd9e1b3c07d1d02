#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/internal/AssetFault.h"
#include "engine/core/Log.h"

namespace Engine {

ENGINE_COMPONENT(Animator);

void Animator::SetTrigger(std::string_view a_name) {
    if (!m_controller || !IsActiveAndEnabled()) return;
    if (const AnimationState* state = m_controller->Find(a_name)) {
        Enter(state);
    } else {
        ReportAssetFault(fmt::format("Animations/{}.json", m_controller->name),
                         fmt::format("there is no state for the trigger \"{}\"", a_name));
    }
}

std::string_view Animator::StateName() const {
    return m_state ? m_state->name : std::string_view{};
}

void Animator::Describe(Fields& a_fields) {
    a_fields.Optional("controller", m_controller);
    a_fields.Optional("unscaled", m_unscaled);
    a_fields.Optional("speed", m_speed);
}

void Animator::OnEnable() {
    if (m_controller) Enter(m_controller->Find(m_controller->defaultState));
}

void Animator::OnLateUpdate() {
    if (m_state && m_begun) {
        m_time += Time::Delta(m_unscaled || m_state->unscaled ? EClock::Unscaled : EClock::Game) * m_speed;
        LeaveIfOver();
    }
    // Without a state it rests until a trigger or its enabling starts one.
    if (!m_state) {
        SetLateUpdating(false);
        return;
    }

    // Only now, so that whoever takes the object from a pool has placed it before its rest is noted.
    if (!std::exchange(m_begun, true)) {
        for (const AnimationTrack& track : m_state->tracks) {
            if (auto target = AnimatedObject::Find(Object(), track)) m_targets.push_back(std::move(*target));
        }
    }
    // Most of a state's time, most of its animators hold still between keys of equal value.
    if (m_time >= m_shownAt && m_time < m_sameUntil) {
#ifndef NDEBUG
        CheckHeldPose();
#endif
        return;
    }
    float sameUntil = std::numeric_limits<float>::infinity();
    // By index: a child that is switched on may set a trigger, which empties the list.
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        sameUntil = std::min(sameUntil, m_targets[i].ShowsTheSameUntil(m_time));
        m_targets[i].Show(m_time);
    }
    // Unless a trigger started a state meanwhile.
    if (m_begun) {
        m_shownAt = m_time;
        m_sameUntil = sameUntil;
    }
}

void Animator::CheckHeldPose() const {
    for (const AnimatedObject& target : m_targets) {
        if (const std::string strayed = target.Strayed(m_time); !strayed.empty()) {
            Log::Fatal(
                fmt::format("The animator of \"{}\" holds a pose of its state \"{}\", but {}. "
                            "Code or a tween changed what the state holds, and the change would stay until "
                            "the state's next key",
                            Object().Name(), m_state->name, strayed));
        }
    }
}

void Animator::OnDisable() {
    Enter(nullptr);
}

void Animator::Enter(const AnimationState* a_state) {
    m_state = a_state;
    if (m_state) SetLateUpdating(true);
    m_time = 0;
    m_begun = false;
    m_sameUntil = 0;
    while (!m_targets.empty()) {
        const AnimatedObject target = std::move(m_targets.back());
        m_targets.pop_back();
        target.PutAtRest();
    }
}

void Animator::LeaveIfOver() {
    if (m_time < m_state->length || m_state->hold) return;
    if (m_state->loop) {
        m_time = m_state->length > 0 ? std::fmod(m_time, m_state->length) : 0;
    } else {
        const AnimationState* next =
            m_controller->Find(m_state->next.empty() ? m_controller->defaultState : m_state->next);
        // A default state that does not loop plays once.
        Enter(next != m_state ? next : nullptr);
    }
}

}  // namespace Engine
