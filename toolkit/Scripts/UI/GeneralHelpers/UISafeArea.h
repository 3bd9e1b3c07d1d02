#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Keeps its rectangle away from the screen's notches and cut-outs.
class UISafeArea final : public Engine::Component {
public:
    /// The height of the unsafe band above the safe area, in pixels.
    float TopCutoutArea() const { return m_topCutoutArea; }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Engine::Rect LastSafeArea;
    Engine::Vec2 m_lastScreenSize{0};
    bool ConformX = true;
    bool ConformY = true;
    float m_topCutoutArea = 0;
};

}  // namespace Tavrik
