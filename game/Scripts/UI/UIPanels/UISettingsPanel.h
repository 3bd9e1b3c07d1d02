#pragma once

#include "engine/ui/Label.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

class UISettingsToggle;

/// The switches for vibration, music and sound, with the version and the link to the privacy page.
class UISettingsPanel : public Tavrik::PopupPanel {
public:
    void Describe(Engine::Fields& a_fields) override;

protected:
    /// Wires the buttons. An override calls this one too.
    virtual void AwakeRoutine();

private:
    void OnCreate() override { AwakeRoutine(); }
    void OnEnable() override;

    void OnVibroClick();
    void OnMusicClick();
    void OnSoundsClick();
    void OnPrivacyClick();

    Engine::Ref<UISettingsToggle> m_vibroButton;
    Engine::Ref<UISettingsToggle> m_musicButton;
    Engine::Ref<UISettingsToggle> m_soundsButton;
    Engine::Ref<Engine::Label> m_version;
    Engine::Ref<Engine::Button> m_privacyButton;
    bool bVibroOn = false;
    bool bMusicOn = false;
    bool bSoundsOn = false;
};

}  // namespace Quelbor
