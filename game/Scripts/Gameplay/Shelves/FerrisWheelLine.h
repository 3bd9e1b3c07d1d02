#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quelbor {

/// Steps its children from point to point along a path; the one that reaches the end starts again at the beginning.
/// It keeps turning while the game is paused.
class FerrisWheelLine final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnStart() override;
    Engine::Task<> Turn();

    float m_oneMoveTime = 1;
    std::vector<Engine::Vec3> m_positions;  ///< One more than there are children.
};

}  // namespace Quelbor
