#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Tavrik {

/// Calls `OnButtonClick` for the button on its object, while it is enabled.
/// A subclass that overrides one of the three routines calls this class's too.
class UIButtonClick : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

protected:
    virtual void OnEnableRoutine();
    virtual void OnDisableRoutine();
    virtual void OnAwakeRoutine();
    virtual void OnButtonClick();

    void OnCreate() override { OnAwakeRoutine(); }
    void OnEnable() override { OnEnableRoutine(); }
    void OnDisable() override { OnDisableRoutine(); }

    Engine::Ref<Engine::Button> MyButton;
};

}  // namespace Tavrik
