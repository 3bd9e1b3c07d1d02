/*
 * Finds what a point in the world touches. `HitTest` walks the draw order from front to back and
 * stops at the first node that catches the point directly, then climbs to the object that takes
 * its presses. On the way, `NearMiss` remembers the closest small control that was missed by
 * little, which can win over a larger thing behind it.
 */
#include "engine/ui/detail/HitTest.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
namespace {

bool Covers(const SceneObject& a_object, const Rect& a_localRect, Vec2 a_point) {
    const Vec3 scale = a_object.WorldScale();
    // A scale of 0 cannot be undone, so there would be no local point to test.
    if (scale.x == 0 || scale.y == 0 || a_localRect.IsEmpty()) return false;
    return a_localRect.Contains(a_object.ToLocal({a_point, a_object.Position().z}));
}

// A graphic catches only if it is touchable, and a control with its whole rectangle. The control
// that is held also catches inside its rectangle from the time of the press.
bool CatchesDirectly(const DrawNode& a_node, Vec2 a_point, const HeldControl& a_held) {
    const SceneObject& object = a_node.Object();
    if (const auto* graphic = dynamic_cast<const Graphic*>(&a_node)) {
        return graphic->Touchable() && Covers(object, object.LocalRect(), a_point);
    }
    if (!dynamic_cast<const Control*>(&a_node)) return false;
    return Covers(object, object.LocalRect(), a_point) ||
           (a_held.object == &object && a_held.worldRect.Contains(a_point));
}

// A control counts even when it is disabled, so it keeps the press from reaching a handler further
// up. Other handlers must be enabled.
bool TakesPresses(const SceneObject& a_object) {
    return std::ranges::any_of(a_object.Components(), [](const auto& a_component) {
        return dynamic_cast<Control*>(a_component.get()) ||
               (a_component->IsEnabled() && dynamic_cast<PointerHandler*>(a_component.get()));
    });
}

SceneObject& Receiver(SceneObject& a_hit) {
    for (SceneObject* object = &a_hit; object; object = object->Parent()) {
        if (TakesPresses(*object)) return *object;
    }
    // Nobody takes the press, so the graphic that was hit swallows it.
    return a_hit;
}

bool IsTapTarget(const SceneObject& a_object) {
    const auto* control = a_object.Get<Control>();
    return control && control->MinimumTouchSize() > 0;
}

/// Finds the nearest of the small controls that a point misses only narrowly.
class NearMiss {
public:
    explicit NearMiss(Vec2 a_point) : m_point(a_point) {}

    void Consider(const Control& a_control) {
        const Rect rect = a_control.Object().WorldRect();
        // Each axis grows on its own: a control of 30 by 100 with a minimum of 80 reaches 80 by
        // 100. One that is large enough on both axes is left out below, as it can only be hit
        // directly.
        const Vec2 reach = glm::max(rect.Size(), a_control.MinimumTouchSize() * m_canvasUnit);
        if (rect.IsEmpty() || reach == rect.Size() || !Rect::Around(rect.Center(), reach).Contains(m_point)) return;
        // Clamping gives the point of the rectangle that is nearest to the touch.
        const float distance = glm::distance(m_point, glm::clamp(m_point, rect.min, rect.max));
        // On a tie the first one stays, which is the one in front.
        if (distance >= m_distance) return;
        m_distance = distance;
        m_nearest = &a_control.Object();
    }

    SceneObject* Nearest() const { return m_nearest; }

private:
    Vec2 m_point;
    float m_canvasUnit = CanvasUnitInWorld();
    float m_distance = std::numeric_limits<float>::max();
    SceneObject* m_nearest = nullptr;
};

}  // namespace

SceneObject* HitTest(Vec2 a_worldPoint, const HeldControl& a_held) {
    NearMiss nearMiss{a_worldPoint};
    const std::span<const DrawEntry> order = DrawOrder::Collect();
    for (auto entry = order.rbegin(); entry != order.rend(); ++entry) {
        // The clip holds for near misses as well, so a button that is scrolled out of view does
        // not catch touches beside the view.
        if (!entry->state.blocksTouches || !entry->state.clip.Contains(a_worldPoint)) continue;
        // Most of a level is sprites in the world, which have no rectangle to touch.
        if (entry->node->Object().LocalRect().IsEmpty()) continue;
        if (CatchesDirectly(*entry->node, a_worldPoint, a_held)) {
            // A near miss so far lies in front of this hit, and wins unless the hit is meant to be tapped itself.
            SceneObject& receiver = Receiver(entry->node->Object());
            // Beside a small button on a panel the button wins over the panel, but another button
            // that is hit directly wins over both.
            return nearMiss.Nearest() && !IsTapTarget(receiver) ? nearMiss.Nearest() : &receiver;
        }
        if (const auto* control = dynamic_cast<const Control*>(entry->node)) nearMiss.Consider(*control);
    }
    return nearMiss.Nearest();
}

float CanvasUnitInWorld() {
    const View view = Camera::MainView();
    // A screen of 1000 pixels at 100 pixels per unit is 10 units wide; on a canvas 500 wide, one
    // canvas unit is 0.02.
    return view.screenSize.x / view.PixelsPerUnit() / Canvas::ScreenWidth();
}

}  // namespace Engine
