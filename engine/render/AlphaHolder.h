#pragma once

namespace Engine {

/// What a canvas group offers an animation: an alpha that fades its object and all below it.
class AlphaHolder {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a_alpha) { m_alpha = a_alpha; }

protected:
    ~AlphaHolder() = default;

    float m_alpha = 1;
};

}  // namespace Engine
