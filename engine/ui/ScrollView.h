#pragma once

#include <optional>

#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Moves a taller object up and down behind its own rectangle, by drag, inertia and wheel, also while the game is
/// paused.
///
/// Field: `content`, an object below it. Anchor the content and its pivot to the top and give it a `ContentFitter`;
/// a `RectClip` beside the scroll view hides what sticks out.
class ScrollView final : public Control, public DragHandler {
public:
    SceneObject& Content() const { return *m_content; }
    /// 0 shows the bottom of the content and 1 its top.
    float VerticalPosition() const;
    /// Stops any movement. Children added in this frame already count.
    void SetVerticalPosition(float a_position);

    void Describe(Fields& a_fields) override;

private:
    /// Where the finger and the content were when the drag began.
    struct DragStart {
        float finger = 0;
        float offset = 0;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    void OnGrab() override;
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnLetGo() override;
    void OnWheel(float a_notches) override;

    /// How far the content's top is above the view's.
    float Offset() const;
    void SetOffset(float a_offset);
    float MaxOffset() const;
    /// How far an offset lies outside the range; negative before the top.
    float Overshoot(float a_offset) const;

    Ref<SceneObject> m_content;
    std::optional<DragStart> m_drag;
    float m_velocity = 0;
    float m_wheelLeft = 0;  ///< The way that the wheel has asked for and that is not yet gone.
};

}  // namespace Engine
