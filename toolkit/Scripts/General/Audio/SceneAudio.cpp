/*
 * Passes its clips and music to `Audio` once the scene starts, replacing the sounds registered
 * before; without an `Audio` object the call does nothing.
 */
#include "toolkit/Scripts/General/Audio/SceneAudio.h"

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/Audio/Audio.h"

namespace Tavrik {

ENGINE_COMPONENT(SceneAudio);

void SceneAudio::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("allClips", allClips);
    a_fields.Optional("bgMusic", bgMusic);
    a_fields.Optional("setBGMusicOnStart", setBGMusicOnStart);
}

void SceneAudio::OnStart() {
    Audio::InitSoundTableForScene(this);
}

}  // namespace Tavrik
