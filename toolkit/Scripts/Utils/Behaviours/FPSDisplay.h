#pragma once

#include "engine/ui/Label.h"

namespace Tavrik {

/// Shows the frame rate in its object's label, in a colour that says how good it is.
class FPSDisplay final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    float MeasureInterval = 0.5f;

private:
    void OnStart() override { TextLabel = Object().Get<Engine::Label>(); }
    void OnUpdate() override;

    Engine::Ref<Engine::Label> TextLabel;
    float ElapsedTime = 0;
    int FramesCount = 0;
};

}  // namespace Tavrik
