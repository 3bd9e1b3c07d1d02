#pragma once

#include <optional>

#include "engine/ui/Layout.h"

namespace Engine {

/// Sizes its object, around its pivot, to what the layout or else the label on that object needs.
///
/// Fields: `width`, `height` (which sides to fit; false).
class ContentFitter final : public LayoutController {
public:
    /// None for a side that it leaves alone.
    std::optional<float> FittedLength(EAxis a_axis) const;

    bool SizesOwnObject() const override { return true; }
    void Apply(EAxis a_axis) override;
    void Describe(Fields& a_fields) override;

private:
    bool m_width = false;
    bool m_height = false;
};

}  // namespace Engine
