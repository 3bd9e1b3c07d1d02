#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Quelbor {

/// Dresses the start panel for a normal or a hard level. Each of its pairs holds the normal entry first.
class UIDifficultyPart final : public Engine::Component {
public:
    void BeginPlay(bool a_isHard);

    void Describe(Engine::Fields& a_fields) override;

private:
    using ColorPair = std::array<Engine::Color, 2>;

    std::array<Engine::Ref<Engine::Image>, 2> m_hardOrNormalRibbons;
    Engine::Ref<Engine::Label> m_hardOrNormalText;
    std::array<Engine::Ref<Engine::Image>, 5> m_imagesToColor;  ///< In the order of the colours below.
    ColorPair m_topColors;
    ColorPair m_topLightColors;
    ColorPair m_bottomColors;
    ColorPair m_line1Colors;
    ColorPair m_line2Colors;
};

}  // namespace Quelbor
