/*
 * Turns the screen's safe area into anchors, on creation and again in each update, where only a
 * changed area or screen size has an effect.
 */
#include "toolkit/Scripts/UI/GeneralHelpers/UISafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UISafeArea);

void UISafeArea::Describe(Fields& a_fields) {
    a_fields.Optional("ConformX", ConformX);
    a_fields.Optional("ConformY", ConformY);
}

void UISafeArea::OnCreate() {
    if (Object().HasRect()) {
        Refresh();
    } else {
        Log::Error("Cannot apply the safe area: \"{}\" has no rectangle", Object().Name());
        Object().Destroy();
    }
}

void UISafeArea::Refresh() {
    const Rect area = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    // Without a width and a height the divisions below have no meaning. Nothing is stored then, so
    // a later update tries again.
    if ((area == LastSafeArea && screen == m_lastScreenSize) || screen.x <= 0 || screen.y <= 0) return;
    LastSafeArea = area;
    m_lastScreenSize = screen;
    m_topCutoutArea = screen.y - area.max.y;

    // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors from 0.05 to 0.95.
    Rect anchors{area.min / screen, area.max / screen};
    if (!ConformX) anchors = {{0, anchors.min.y}, {1, anchors.max.y}};
    if (!ConformY) anchors = {{anchors.min.x, 0}, {anchors.max.x, 1}};
    Object().SetAnchors(anchors);
}

}  // namespace Tavrik
