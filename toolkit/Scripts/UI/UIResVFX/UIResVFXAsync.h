#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Tavrik {

/// One icon of a bunch: it scatters, grows, flies to the counter and gives it a punch.
class UIResVFXAsync final : public Engine::Component {
public:
    /// A bunch that is given is removed when this icon lands.
    void SetDistort(int a_index, Engine::Ref<Engine::SceneObject> a_dest, Engine::Ref<Engine::SceneObject> a_bunchGO,
                    std::function<void()> a_onCompleteAction = {});

    void Describe(Engine::Fields& a_fields) override;

private:
    void Fly();
    void Land();

    Engine::Vec3 DistortRange{180, 150, 0};  ///< How far it may scatter each way.
    float EndScale = 0.3f;
    float SmallDelay = 0.08f;  ///< Between one icon of a bunch and the next.
    float DistortDuration = 0.35f;
    float PathDuration = 0.6f;
    Engine::Vec3 MiddlePointOffset{-1, 2, 0};  ///< Bends the flight, in world units.
    std::string AudioSound;
    bool m_ignoreTimeScale = false;

    Engine::Ref<Engine::SceneObject> m_destination;
    Engine::Ref<Engine::SceneObject> m_bunch;
    std::function<void()> m_onCompleteAction;
};

}  // namespace Tavrik
