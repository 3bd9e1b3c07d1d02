#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"

namespace Engine {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    std::optional<Curve> ease;  ///< Leads up to this key.
};

/// In rising time; empty for a property that is left alone.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// What a state does to one object.
struct AnimationTrack {
    std::optional<DataNode> source;  ///< For saying where a fault is.
    std::string path;
    Curve ease = EEase::InOutSine;
    Keyframes<Vec2> position;
    Keyframes<Vec2> scale;
    Keyframes<float> rotation;
    Keyframes<Color> color;
    Keyframes<float> alpha;
    Keyframes<const Sprite*> sprite;
    Keyframes<bool> active;
};

struct AnimationState {
    std::string name;
    std::vector<AnimationTrack> tracks;
    float length = 0;
    bool loop = false;
    bool hold = false;
    bool unscaled = false;
    std::string next;
};

/// The states of a file in Animations/, which all its animators share. `Animator` describes the format.
struct AnimationController {
    std::string name;
    std::string defaultState;
    std::map<std::string, AnimationState, std::less<>> states;

    const AnimationState* Find(std::string_view a_state) const;
};

/// In data a controller is its name. It is valid for the run.
bool ReadData(const DataNode& a_node, const AnimationController*& o_controller);

}  // namespace Engine
