#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

class UIResourceView;
class UIShopProductView;

/// The shop's products in three sections: a tab in the lobby, and a pop-up in a level.
class UIShopPanel final : public Tavrik::PopupPanel {
public:
    /// Builds the cards, once.
    void BeginPlay();
    void Show() override;
    /// Opens scrolled to "SOFT", "HARD" or "HOT_DEALS", or else to the top; nothing when it is open already.
    void Show(std::string_view a_source);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::SceneObject& SectionFor(std::string_view a_itemId) const;
    float ScrollPositionFor(std::string_view a_source) const;

    Engine::Template m_productViewPrefab;
    Engine::Ref<Engine::ScrollView> m_scrollRect;
    Engine::Ref<Engine::SceneObject> m_content;
    Engine::Ref<Engine::SceneObject> m_gemsTransform;
    Engine::Ref<Engine::SceneObject> m_softTransform;
    Engine::Ref<Engine::SceneObject> m_boostsTransform;
    std::vector<Engine::Ref<UIResourceView>> m_walletViews;  ///< For a level, whose screen shows no currencies.
    std::vector<Engine::Ref<UIShopProductView>> m_productViews;
    bool m_isInitialized = false;
};

}  // namespace Quelbor
