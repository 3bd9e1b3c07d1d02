/*
 * Gives the engine tests a component that reports what happens to it. Its callbacks go through
 * Note into the run's journal, and a test empties that with Take and compares the entries in
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/tween/Curve.h"

namespace Testing {

/// What the probes of this run were told, as "Object:callback".
struct Journal : std::vector<std::string> {
    static std::vector<std::string> Take() {
        // Leaves an empty journal behind, so the next Take returns just what happened since this
        // one. The explicit type makes both the journal and the braces count as a plain vector.
        return std::exchange<std::vector<std::string>>(Engine::PerRun<Journal>(), {});
    }
};

/// Writes its life cycle into the journal, and has a field of each kind.
class Probe final : public Engine::Component {
public:
    struct Record {
        void Describe(Engine::Fields& a_fields);

        int amount = 0;
        Engine::Ref<Engine::SceneObject> place;
    };

    void Describe(Engine::Fields& a_fields) override;
    void Note(const std::string& a_what) const;

    int number = 0;
    Engine::Color color;
    Engine::EEase ease = Engine::EEase::Linear;
    Engine::Ref<Probe> other;
    std::vector<Record> records;
    bool otherWasBoundAtCreation = false;

private:
    void OnCreate() override;
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool a_focused) override { Note(a_focused ? "focus" : "blur"); }
    // The journal does not outlive its run, so this goes to the log, which a test can still read
    // after a restart.
    void OnQuit() override { Engine::Log::Info("{}:quit with other {}", Object().Name(), other ? "alive" : "gone"); }
};

}  // namespace Testing
