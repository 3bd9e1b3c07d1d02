#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {
class Button;
}

namespace Quelbor {

/// The look of a price button: whether it is on, and whether the player can pay.
class UIButtonState : public Engine::Component {
public:
    virtual void SwitchState(bool a_on, bool a_hasMoney);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void FillInMissingParts();

    const Engine::Sprite* m_inactiveSprite = nullptr;
    const Engine::Sprite* m_activeSprite = nullptr;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Label> m_priceText;
    bool bUseWhiteColorScheme = false;
};

}  // namespace Quelbor
