/*
 * Turns the JSON of animation controllers into tracks and states that animators share. The reader
 * at the end takes a controller's name, opens its file only if this run has not loaded it yet, and
 * hands out a pointer into the per-run map. ReadController fills the states and then checks the
 * names they use, so a wrong `next` or `default` is reported at loading and not in play.
 */
#include "engine/render/AnimationController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace Engine {

template <class T>
static bool ReadData(const DataNode& a_node, Keyframes<T>& o_keys) {
    if (!a_node.IsArray()) return a_node.Fail("expected a list of keys");
    for (const DataNode& node : a_node.Elements()) {
        const std::vector<DataNode> parts = node.Elements();
        if (parts.size() != 2 && parts.size() != 3)
            return node.Fail("expected [seconds, value] or [seconds, value, ease]");
        // A key without an ease of its own keeps `ease` unset.
        Keyframe<T> key;
        if (!ReadData(parts[0], key.time) || !ReadData(parts[1], key.value)) return false;
        if (parts.size() == 3 && !ReadData(parts[2], key.ease)) return false;
        // Equal times pass: after a key at 0.3 another at 0.3 is accepted, one at 0.2 is not.
        // TimeOfLastKey relies on this order.
        if (!o_keys.empty() && key.time < o_keys.back().time) return node.Fail("keys must rise in time");
        o_keys.push_back(std::move(key));
    }
    return true;
}

static bool ReadData(const DataNode& a_node, AnimationTrack& o_track) {
    Fields fields;
    fields.Optional("path", o_track.path);
    fields.Optional("ease", o_track.ease);
    fields.Optional("position", o_track.position);
    fields.Optional("scale", o_track.scale);
    fields.Optional("rotation", o_track.rotation);
    fields.Optional("color", o_track.color);
    fields.Optional("alpha", o_track.alpha);
    fields.Optional("sprite", o_track.sprite);
    fields.Optional("active", o_track.active);
    if (!fields.Read(a_node)) return false;
    o_track.source = a_node;
    // An animator that switched its own object off would be disabled by it and could never reach
    // the key that switches it on again.
    return o_track.active.empty() || !o_track.path.empty() || a_node.Fail("only a child can be switched on and off");
}

static float TimeOfLastKey(const std::vector<AnimationTrack>& a_tracks) {
    // Keys rise in time, so the last one is also the latest; a property without keys counts as 0.
    const auto end = [](const auto& a_keys) { return a_keys.empty() ? 0.0f : a_keys.back().time; };
    float last = 0;
    for (const AnimationTrack& track : a_tracks) {
        last = std::max({last, end(track.position), end(track.scale), end(track.rotation), end(track.color),
                         end(track.alpha), end(track.sprite), end(track.active)});
    }
    return last;
}

static bool ReadData(const DataNode& a_node, AnimationState& o_state) {
    Fields fields;
    fields.Optional("tracks", o_state.tracks);
    fields.Optional("length", o_state.length);
    fields.Optional("loop", o_state.loop);
    fields.Optional("hold", o_state.hold);
    fields.Optional("unscaled", o_state.unscaled);
    fields.Optional("next", o_state.next);
    if (!fields.Read(a_node)) return false;
    // A track with rotation up to 0.3 and alpha up to 0.2 gives a length of 0.3. Without keys the
    // length stays 0, which Animator::LeaveIfOver allows for when it loops.
    if (o_state.length <= 0) o_state.length = TimeOfLastKey(o_state.tracks);
    return true;
}

static bool ReadController(const DataNode& a_node, AnimationController& o_controller) {
    Fields fields;
    fields.Optional("default", o_controller.defaultState);
    fields.Required("states", o_controller.states);
    if (!fields.Read(a_node)) return false;

    // Runs only after all states are read, so that states may name each other in any order. An
    // empty name means that none was given and passes.
    const auto exists = [&](const std::string& a_state) {
        return a_state.empty() || o_controller.Find(a_state) || a_node.Fail("there is no state \"" + a_state + "\"");
    };
    for (auto& [name, state] : o_controller.states) {
        state.name = name;
        if (!exists(state.next)) return false;
    }
    return exists(o_controller.defaultState);
}

// The map's transparent comparator takes the string_view without building a string. An unknown
// name gives null, which Animator::Enter takes as no state.
const AnimationState* AnimationController::Find(std::string_view a_state) const {
    const auto found = states.find(a_state);
    return found != states.end() ? &found->second : nullptr;
}

bool ReadData(const DataNode& a_node, const AnimationController*& o_controller) {
    AnimationController controller;
    if (!ReadData(a_node, controller.name)) return false;
    auto& loaded = PerRun<std::map<std::string, AnimationController>>();
    if (!loaded.contains(controller.name)) {
        const std::string file = "Animations/" + controller.name + ".json";
        if (!Assets::FindFile(file)) return a_node.Fail("there is no file " + file);
        const std::optional<DataNode> root = DataNode::Open(file);
        // A file that fails is not stored, so the next reader of the name tries it again.
        if (!root || !ReadController(*root, controller)) return false;
        loaded.emplace(controller.name, controller);
    }
    // Entries of a std::map stay where they are while others are added, so pointers given out
    // earlier remain valid.
    o_controller = &loaded.at(controller.name);
    return true;
}

}  // namespace Engine
