/*
 * Scrolls by moving the content's anchored position. The offset is never stored but read back from
 * the content, so changes of layout count at once. While `m_drag` is set, `OnDrag` alone moves the
 * content and measures a velocity. Otherwise `OnLateUpdate` adds up inertia, the rest of the
 * wheel's way and the spring that pulls back from beyond an end.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Rates are per second, lengths in the view's units.
constexpr float kFrictionRate = 2.5f;
constexpr float kEdgeFrictionRate = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothingRate = 25;
constexpr float kWheelRate = 18;
constexpr float kWheelStep = 140;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kMaxStretch = 200;

/// What is left of a quantity after a frame of dying away; nothing once that is negligible.
float Decayed(float a_value, float a_rate, float a_negligible) {
    // The exponential makes the decay independent of the frame rate: two short frames leave as
    // much as one of their joint length.
    const float left = a_value * std::exp(-a_rate * Time::Delta(EClock::Unscaled));
    return std::abs(left) < a_negligible ? 0 : left;
}

/// Past an end the content follows the finger less and less.
float Stretch(float a_overshoot) {
    // An overshoot of 400 shows as 400 * 200 / 800 = 100. The result nears `kMaxStretch` but never
    // reaches it.
    return a_overshoot * kMaxStretch / (std::abs(a_overshoot) + 2 * kMaxStretch);
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

float ScrollView::VerticalPosition() const {
    // With a range of 800, an offset of 200 gives 0.75. Content that fits counts as being at its
    // top, which also avoids a division by 0.
    return MaxOffset() > 0 ? std::clamp(1 - Offset() / MaxOffset(), 0.0f, 1.0f) : 1;
}

void ScrollView::SetVerticalPosition(float a_position) {
    // The rebuild must come first, because `MaxOffset` reads the content's size. Dropping the drag
    // makes the rest of a running one go unheard.
    Layout::Rebuild();
    m_drag.reset();
    m_velocity = m_wheelLeft = 0;
    SetOffset((1 - std::clamp(a_position, 0.0f, 1.0f)) * MaxOffset());
}

void ScrollView::Describe(Fields& a_fields) {
    a_fields.Required("content", m_content);
}

void ScrollView::OnLateUpdate() {
    if (m_drag || !m_content) return;
    const float wheelLeft = Decayed(m_wheelLeft, kWheelRate, kRestDistance);
    // The wheel moves the content by what its remaining way loses in this frame. When `Decayed`
    // cuts a tiny rest to 0, that rest is moved too, so the full way is covered.
    const float offset = Offset() + m_velocity * Time::Delta(EClock::Unscaled) + (m_wheelLeft - wheelLeft);
    const float overshoot = Overshoot(offset);
    m_wheelLeft = wheelLeft;
    m_velocity = Decayed(m_velocity, overshoot == 0 ? kFrictionRate : kEdgeFrictionRate, kRestSpeed);
    // The part inside the range stays and only the overshoot shrinks. This also brings the content
    // back after it has become shorter.
    SetOffset(offset - overshoot + Decayed(overshoot, kSpringRate, kRestDistance));
}

void ScrollView::OnDisable() {
    m_drag.reset();
    OnGrab();
}

// A touch stops the content at once. The drag itself begins only in `OnBeginDrag`, so until then
// the spring still works.
void ScrollView::OnGrab() {
    m_velocity = m_wheelLeft = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& a_event) {
    if (GroupsAllowInteraction()) m_drag = DragStart{ScreenToLocal(a_event.position).y, Offset()};
}

void ScrollView::OnDrag(const PointerEvent& a_event) {
    if (!m_drag) return;
    // Counted from the start of the drag and not from the last frame, so rounding and stretching
    // do not add up. A finger that moves up raises the offset.
    const float wanted = m_drag->offset + ScreenToLocal(a_event.position).y - m_drag->finger;
    const float offset = wanted - Overshoot(wanted) + Stretch(Overshoot(wanted));
    // A frame without duration would divide by 0.
    if (const float seconds = Time::Delta(EClock::Unscaled); seconds > 0) {
        const float velocity = (offset - Offset()) / seconds;
        // The velocity moves toward the measured one instead of jumping to it. Under a resting
        // finger it fades to 0, so a release after a pause does not fling the content.
        m_velocity = velocity + Decayed(m_velocity - velocity, kVelocitySmoothingRate, kRestSpeed);
    }
    SetOffset(offset);
}

// The velocity stays, and `OnLateUpdate` coasts on with it.
void ScrollView::OnLetGo() {
    m_drag.reset();
}

void ScrollView::OnWheel(float a_notches) {
    if (m_drag || !GroupsAllowInteraction()) return;
    m_velocity = 0;
    // Notches add up, but the target is kept in the range. At an offset of 100, one notch toward
    // the top asks for -40, gets 0 and leaves a way of -100.
    m_wheelLeft = std::clamp(Offset() + m_wheelLeft - a_notches * kWheelStep, 0.0f, MaxOffset()) - Offset();
}

// Adds up positions from the content to just below the view, which is right as long as nothing
// among them is scaled or rotated.
float ScrollView::Offset() const {
    // In local terms, so that it also holds while the window around it is scaled to nothing.
    float top = m_content->LocalRect().max.y;
    for (const SceneObject* object = m_content.Get(); object && object != &Object(); object = object->Parent()) {
        top += object->LocalPosition().y;
    }
    return top - Object().LocalRect().max.y;
}

void ScrollView::SetOffset(float a_offset) {
    const float change = a_offset - Offset();
    // Changes within rounding noise are not written, so a resting content is left alone.
    if (std::abs(change) > Layout::kRoundingNoise) {
        m_content->SetAnchoredPosition(m_content->AnchoredPosition() + Vec2{0, change});
    }
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, m_content->Size().y - Object().Size().y);
}

float ScrollView::Overshoot(float a_offset) const {
    // In a range of 0 to 800, -30 gives -30, 850 gives 50, and anything inside gives 0.
    return a_offset - std::clamp(a_offset, 0.0f, MaxOffset());
}

}  // namespace Engine
