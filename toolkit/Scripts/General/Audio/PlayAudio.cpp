/*
 * Turns enabling, disabling and button clicks into `Audio::PlaySound` calls with a random variant.
 * An id left empty plays nothing, because the sound table holds no empty id.
 */
#include "toolkit/Scripts/General/Audio/PlayAudio.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "toolkit/Scripts/Utils/Helpers/Space.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(PlayAudio);

void PlayAudio::Describe(Fields& a_fields) {
    a_fields.Optional("onEnableSound", onEnableSound);
    a_fields.Optional("onDisableSound", onDisableSound);
    a_fields.Optional("onClickSound", onClickSound);
    a_fields.Optional("type", type);
    a_fields.Optional("onScreenOnly", onScreenOnly);
}

void PlayAudio::OnEnable() {
    // `OnDisable` takes this subscription back; otherwise each enabling would add another, and one
    // click would play several times.
    if (auto* button = Object().Get<Button>()) button->e_onClick.Subscribe(*this, [this] { Play(onClickSound); });
    Play(onEnableSound);
}

void PlayAudio::OnDisable() {
    if (auto* button = Object().Get<Button>()) button->e_onClick.Unsubscribe(*this);
    Play(onDisableSound);
}

void PlayAudio::Play(const std::string& a_sound) const {
    // The camera stays null if the position does not matter or there is no main camera; the sound
    // is then played without a look at the position.
    const Camera* camera = onScreenOnly ? Camera::Main() : nullptr;
    if (camera && !ExtensionMethods::IsOnScreen(*camera, Object().Position())) return;
    Audio::PlaySound(a_sound, Audio::kRandomVariant, type);
}

}  // namespace Tavrik
