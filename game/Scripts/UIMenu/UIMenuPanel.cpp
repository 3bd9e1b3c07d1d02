/*
 * Slides a tab's panel in or out and calls its hooks at the start and end of the slide.
 */
#include "game/Scripts/UIMenu/UIMenuPanel.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kSlideSeconds = 0.25f;

Tween Slide(SceneObject& a_panel, Vec2 a_position) {
    // A Hide during a Show replaces it, so two tweens don't pull the panel to different places.
    Tween::Kill(a_panel);
    return Tween::MoveLocal(a_panel, {a_position, 0}, kSlideSeconds);
}

}  // namespace

ENGINE_COMPONENT(UIMenuPanel);

void UIMenuPanel::Show(Vec2 a_shownPos) {
    OnShowStart();
    Slide(*this, a_shownPos).OnComplete([this] { OnShowFinish(); });
}

void UIMenuPanel::Hide(Vec2 a_hidenPos) {
    // The panel stays active until the slide ends, so that it is seen leaving.
    OnHideStart();
    Slide(*this, a_hidenPos).OnComplete([this] { OnHideFinish(); });
}

void UIMenuPanel::Describe(Fields& a_fields) {
    a_fields.Required("panelType", panelType);
}

}  // namespace Quelbor
