#pragma once

#include "engine/ui/Label.h"

namespace Quelbor {

class UIBoostView;

/// The bubble that tells an idle player what a boost would do.
class UIGameHint final : public Engine::Component {
public:
    /// There is nothing to say about a locked boost.
    void Show(UIBoostView& a_view, bool a_toShow);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::SceneObject> m_hintGO;
    Engine::Ref<Engine::Label> m_hintText;
    Engine::Ref<Engine::SceneObject> m_tail;  ///< Moves sideways to stand over the boost's button.
};

}  // namespace Quelbor
