#pragma once

#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Tavrik {

/// A window that punches in over a dimmed background and shrinks away, also while the game is paused.
/// A subclass that overrides any of its hooks calls this class's too.
class PopupPanel : public Panel {
public:
    bool IsDeleteOnClose() const override { return DeleteOnClose; }

    void Describe(Engine::Fields& a_fields) override;

protected:
    void OnStart() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

    Engine::Ref<Engine::CanvasGroup> InnerCGroup;  ///< Takes no touches while the window animates.
    Engine::Ref<Engine::SceneObject> ScalableRect;
    Engine::Ref<Engine::Image> Background;  ///< The end of its fade is what finishes a close.
    Engine::Ref<Engine::Button> CloseButton;
    bool DeleteOnClose = true;
    float BackgroundAlpha = 0.82f;
};

}  // namespace Tavrik
