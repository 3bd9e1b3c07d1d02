#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

class LayoutElement;

/// Where children stand in room that they do not fill.
enum class ELayoutAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Arranges its object's active children, in their order, inside its rectangle. Their anchors and scales do not matter.
///
/// Fields: `padding` ([left, bottom, right, top]), `align` ("Center"; or "Top", "Left", "TopLeft" and so on).
class LayoutGroup : public LayoutController {
public:
    /// What the children and the padding need along that axis.
    float PreferredLength(EAxis a_axis) const;

    void Describe(Fields& a_fields) override;

protected:
    /// Calls `a_visit(child, element)` for each child that is arranged; the element is its enabled one, or none.
    template <class Visit>
    void ForEachChild(Visit a_visit) const {
        for (const auto& child : Object().Children()) {
            const LayoutElement* element = nullptr;
            if (IsArranged(*child, element)) a_visit(*child, element);
        }
    }

    virtual float ChildrenLength(EAxis a_axis) const = 0;
    /// The length inside the padding.
    float Room(EAxis a_axis) const;
    /// Where something of that length begins when it is aligned in the room.
    float AlignedStart(EAxis a_axis, float a_length) const;
    /// Starts count from the left or from the top, inside the padding.
    void Place(SceneObject& a_child, EAxis a_axis, float a_start, float a_length) const;

private:
    static bool IsArranged(const SceneObject& a_child, const LayoutElement*& o_element);
    float Padding(EAxis a_axis) const;

    Vec4 m_padding{0};
    ELayoutAlign m_align = ELayoutAlign::Center;
};

}  // namespace Engine
