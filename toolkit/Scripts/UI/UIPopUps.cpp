/*
 * Keeps its toasts in a queue with the one that has waited longest at the front. A request either
 * loads a new toast in a task or shows the front one again and moves it to the back.
 */
#include "toolkit/Scripts/UI/UIPopUps.h"

#include "engine/assets/Assets.h"
#include "toolkit/Scripts/UI/Panels/UIPopupMessage.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UIPopUps);

void UIPopUps::ShowInfoPanel(std::string a_sidText, float a_showTime) {
    constexpr std::size_t kMaxToasts = 3;
    // An empty reference would count as a toast, and could come up as the oldest and be
    // dereferenced.
    std::erase(InfoPanels, Ref<UIPopupMessage>{});
    if (InfoPanels.size() < kMaxToasts) {
        StartTask(ShowNew(std::move(a_sidText), a_showTime));
        return;
    }
    const Ref<UIPopupMessage> oldest = InfoPanels.front();
    InfoPanels.pop_front();
    oldest->Show(a_sidText, a_showTime);
    oldest->Object().SetAsLastSibling();
    InfoPanels.push_back(oldest);
}

void UIPopUps::Describe(Fields& a_fields) {
    a_fields.Required("InfoPanelRef", InfoPanelRef);
}

// Takes the text by value, because the task is suspended while the template loads.
Task<> UIPopUps::ShowNew(std::string a_sidText, float a_showTime) {
    const SceneObject* object = co_await Assets::InstantiateAsync(InfoPanelRef, &Object());
    auto* toast = object ? object->Get<UIPopupMessage>() : nullptr;
    if (!toast) co_return;
    toast->Show(a_sidText, a_showTime);
    InfoPanels.emplace_back(toast);
}

}  // namespace Tavrik
