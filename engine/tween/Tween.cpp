/*
 * Keeps the running tweens in one list per run and moves them on once a frame. The list owns the
 * states, while handles point to them weakly, so a setting made through an expired handle does
 * nothing. StepAll gives each tween its clock's time; Advance spends it on the delay and then on
 * loops, which either apply an eased value or play steps. Time that a step or loop does not use
 * passes on to the next, so sequences do not drift with the frame rate. Callbacks may kill a tween
 * midway, hence the repeated checks for life.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <optional>

#include "engine/core/PerRun.h"

namespace Engine {

/// A tween's settings and how far it has come. One with steps is a sequence.
struct TweenState {
    bool IsAlive() const { return !killed && !complete && lease.Holds() && owner.Holds(); }

    /// Gives the time left over when the tween completes within these seconds.
    std::optional<double> Advance(double a_seconds);
    std::optional<double> AdvanceValue(double a_seconds);
    std::optional<double> AdvanceSteps(double a_seconds);
    void RewindLoop();

    Lease lease;
    Lease owner;
    // Only compared by address in Kill. It stays null for delayed calls and intervals.
    const SceneObject* target = nullptr;
    float duration = 0;
    float delay = 0;
    Curve curve;
    int loops = 1;
    ELoop loopKind = ELoop::Restart;
    EClock clock = EClock::Game;
    // Makes `apply` from the values found when the delay is over.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Tween::Callback onStart, onUpdate, onComplete;
    std::vector<std::shared_ptr<TweenState>> steps;

    double elapsed = 0;  ///< Of the delay, and then of the present loop.
    int loop = 0;
    std::size_t step = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    // Set by Append: the sequence now drives it, and StepAll must not.
    bool isStep = false;
};

namespace {

struct Player {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

void Call(const Tween::Callback& a_callback) {
    if (a_callback) a_callback();
}

}  // namespace

std::optional<double> TweenState::Advance(double a_seconds) {
    if (!started) {
        elapsed += a_seconds;
        if (elapsed + Time::kTolerance < delay) return std::nullopt;
        // What exceeds the delay goes to the first loop: a delay of 0.5 met at 0.53 leaves 0.03.
        // The tolerance can start it slightly early, hence the floor of 0.
        a_seconds = std::max(std::exchange(elapsed, 0) - delay, 0.0);
        started = true;
        Call(onStart);
        if (!IsAlive()) return std::nullopt;
        // Runs once. `apply` survives rewinding, so later loops keep the first start values.
        if (begin && !apply) apply = begin();
    }
    while (true) {
        const std::optional<double> left = steps.empty() ? AdvanceValue(a_seconds) : AdvanceSteps(a_seconds);
        if (IsAlive()) Call(onUpdate);
        if (!left || !IsAlive()) return std::nullopt;
        // The count rises from 1, so kForever, which is -1, does not match it.
        if (++loop == loops) {
            // Set before the callback, so that the handle already reads as inactive there.
            complete = true;
            Call(onComplete);
            return left;
        }
        RewindLoop();
        if (*left >= a_seconds) return std::nullopt;  // A loop that takes no time runs once a frame.
        // One frame may finish several loops: 0.25 seconds on a loop of 0.1 leaves 0.15, then
        // 0.05, which begins the third.
        a_seconds = *left;
    }
}

std::optional<double> TweenState::AdvanceValue(double a_seconds) {
    elapsed += a_seconds;
    // A duration of 0 ends at once, which also keeps it out of the division below.
    const bool ends = elapsed + Time::kTolerance >= duration;
    const float time = ends ? 1 : static_cast<float>(elapsed / duration);
    // Odd loops run the same curve from its end, so two Yoyo loops finish on the start value.
    const bool backward = loopKind == ELoop::Yoyo && loop % 2 == 1;
    if (apply) apply(curve(backward ? 1 - time : time));
    return ends ? std::optional{std::max(elapsed - duration, 0.0)} : std::nullopt;
}

std::optional<double> TweenState::AdvanceSteps(double a_seconds) {
    std::optional<double> left = a_seconds;
    while (left && step < steps.size() && IsAlive()) {
        // A step that is no longer alive is passed over and uses no time.
        if (steps[step]->IsAlive()) left = steps[step]->Advance(*left);
        if (left) ++step;
    }
    return left;
}

void TweenState::RewindLoop() {
    elapsed = 0;
    // Last step first, so that steps on the same property unwind. After moves from 0 to 1 and 1 to
    // 2, this sets 1 and then 0.
    for (; step > 0; --step) {
        TweenState& played = *steps[step - 1];
        played.RewindLoop();
        played.loop = 0;
        // Must come before the check below, as a complete step does not count as alive. A killed
        // one stays killed in later loops.
        played.started = played.complete = false;
        if (played.apply && played.IsAlive()) played.apply(played.curve(0));
    }
}

Tween Tween::Start(const Tracked& a_owner, float a_seconds) {
    Tween tween;
    tween.m_state = PerRun<Player>().tweens.emplace_back(
        std::make_shared<TweenState>(TweenState{.lease = Lease{a_owner}, .duration = a_seconds}));
    return tween;
}

template <class T>
Tween Tween::With(T TweenState::* a_setting, T a_value) {
    if (const auto state = m_state.lock()) (*state).*a_setting = std::move(a_value);
    return *this;
}

// The pointer type is spelled out because `&a_target` alone would deduce a non-const one that does
// not match the field.
Tween Tween::Make(SceneObject& a_target, float a_seconds, std::function<Apply()> a_begin) {
    return Start(a_target, a_seconds)
        .With<const SceneObject*>(&TweenState::target, &a_target)
        .With(&TweenState::begin, std::move(a_begin));
}

Tween Tween::DelayedCall(const Tracked& a_owner, float a_seconds, Callback a_call) {
    return Start(a_owner, a_seconds).OnComplete(std::move(a_call));
}

Tween Tween::Sequence(SceneObject& a_target) {
    // Without steps it acts as a value of no duration and completes on its first advance.
    return Make(a_target, 0, nullptr);
}

Tween Tween::Append(Tween a_step) {
    const auto state = m_state.lock();
    if (const auto step = a_step.m_state.lock(); step && state) {
        step->isStep = true;
        // Shared with the player's list until the next StepAll drops it there; from then on the
        // sequence keeps it alive.
        state->steps.push_back(step);
    }
    return *this;
}

Tween Tween::AppendInterval(float a_seconds) {
    if (const auto state = m_state.lock()) {
        state->steps.push_back(std::make_shared<TweenState>(TweenState{.duration = a_seconds}));
    }
    return *this;
}

Tween Tween::AppendCallback(Callback a_call) {
    if (const auto state = m_state.lock()) {
        // Takes no time: it completes when reached and hands all remaining seconds to the next
        // step.
        state->steps.push_back(std::make_shared<TweenState>(TweenState{.onComplete = std::move(a_call)}));
    }
    return *this;
}

Tween Tween::Delay(float a_seconds) {
    return With(&TweenState::delay, a_seconds);
}

Tween Tween::Ease(Curve a_curve) {
    return With(&TweenState::curve, std::move(a_curve));
}

Tween Tween::Loops(int a_count, ELoop a_kind) {
    return With(&TweenState::loops, a_count).With(&TweenState::loopKind, a_kind);
}

Tween Tween::Unscaled(bool a_unscaled) {
    return With(&TweenState::clock, a_unscaled ? EClock::Unscaled : EClock::Game);
}

Tween Tween::Owner(const Tracked& a_owner) {
    return With(&TweenState::owner, Lease{a_owner});
}

Tween Tween::OnStart(Callback a_call) {
    return With(&TweenState::onStart, std::move(a_call));
}

Tween Tween::OnUpdate(Callback a_call) {
    return With(&TweenState::onUpdate, std::move(a_call));
}

Tween Tween::OnComplete(Callback a_call) {
    return With(&TweenState::onComplete, std::move(a_call));
}

bool Tween::IsActive() const {
    const auto state = m_state.lock();
    return state && state->IsAlive();
}

void Tween::Kill() {
    // Only marks it. The list lets go of it at the end of StepAll, so killing from within a
    // callback does not disturb the walk.
    With(&TweenState::killed, true);
}

void Tween::Kill(const SceneObject& a_target) {
    for (const auto& tween : PerRun<Player>().tweens) {
        if (tween->target == &a_target) tween->killed = true;
    }
}

void Tween::StepAll() {
    auto& tweens = PerRun<Player>().tweens;
    // Callbacks may start tweens and so reallocate the list. Hence the index, and a count taken
    // beforehand that leaves new tweens for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.IsAlive() && !tween.isStep) tween.Advance(Time::Delta(tween.clock));
    }
    std::erase_if(tweens, [](const auto& a_tween) { return !a_tween->IsAlive() || a_tween->isStep; });
}

}  // namespace Engine
