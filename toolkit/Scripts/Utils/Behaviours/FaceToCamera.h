#pragma once

#include "engine/render/Camera.h"

namespace Tavrik {

/// Keeps its object facing the same way as the main camera.
class FaceToCamera final : public Engine::Component {
private:
    void OnEnable() override { FaceToMe = Engine::Camera::Main(); }
    void OnLateUpdate() override;

    Engine::Ref<Engine::Camera> FaceToMe;
};

}  // namespace Tavrik
