#pragma once

#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tavrik {

/// A full-screen window that fades in and out on game time. Once closed it stays, transparent and taking no touches.
class BigPanel : public Panel {
public:
    bool IsDeleteOnClose() const override { return DeleteOnClose; }

    void Describe(Engine::Fields& a_fields) override;

protected:
    void OnStart() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;

    Engine::Ref<Engine::CanvasGroup> CGroup;  ///< The end of its fade is what finishes a show or a close.
    Engine::Ref<Engine::Image> Background;
    Engine::Ref<Engine::Button> CloseButton;
    bool DeleteOnClose = false;  ///< Only told to the close-finish callback.

private:
    void FadeTo(float a_alpha, void (BigPanel::*a_finish)());
};

}  // namespace Tavrik
