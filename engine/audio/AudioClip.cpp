/*
 * Finds sound files by name and keeps those it could read for the rest of the run, so each is
 * measured once. Reading a clip from data goes through the same lookup.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct State {
    std::map<std::string, AudioClip, std::less<>> clips;
};

}  // namespace

const AudioClip* AudioClip::Find(std::string_view a_name) {
    auto& clips = PerRun<State>().clips;
    if (const auto known = clips.find(a_name); known != clips.end()) return &known->second;

    const auto file = Assets::FindFile(fmt::format("Sounds/{}.wav", a_name));
    const auto length = file ? ReadSoundLength(*file) : std::nullopt;
    // Map nodes do not move, so the pointer outlasts later insertions. A failure is not kept, and
    // the next call looks for the file again.
    return length ? &(clips[std::string(a_name)] = {std::string(a_name), *length, *file}) : nullptr;
}

bool ReadData(const DataNode& a_node, const AudioClip*& o_clip) {
    o_clip = nullptr;
    if (a_node.IsNull()) return true;
    std::string name;
    if (!ReadData(a_node, name)) return false;
    o_clip = AudioClip::Find(name);
    return o_clip || a_node.Fail(fmt::format("Sounds/{}.wav is missing or unreadable", name));
}

}  // namespace Engine
