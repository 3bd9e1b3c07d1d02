/*
 * Spawns icons one after another under this object and sends each to the destination. Since every
 * instantiation is awaited, arguments come by value to outlive the suspensions.
 */
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXBunchAsync.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXAsync.h"
#include "toolkit/Scripts/Utils/Helpers/Visuals.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr int kMaxIcons = 12;
constexpr int kIconsWithoutItem = 10;

}  // namespace

ENGINE_COMPONENT(UIResVFXBunchAsync);

Task<> UIResVFXBunchAsync::Init(std::optional<Item> a_item, std::string a_iconPath, Ref<SceneObject> a_destination,
                                Vec3 a_startPos, float a_scale) {
    // An amount of 30 gives 12 icons and 3 gives 3; zero or less launches none.
    const int count = a_item ? std::min(a_item->amount, kMaxIcons) : kIconsWithoutItem;
    for (int i = 0; i < count; ++i) {
        SceneObject* object = co_await Assets::InstantiateAsync(ResVFXAsyncAssetPath, &Object(), a_startPos);
        auto* icon = object ? object->Get<UIResVFXAsync>() : nullptr;
        if (!icon) continue;
        object->SetLocalScale(Vec3{a_scale});
        if (auto* image = object->Get<Image>()) ExtensionMethods::LoadSpriteAsync(*image, a_iconPath);
        // The index staggers the icons. Only the final index carries the bunch, so earlier
        // landings leave it alive: with three icons, that is index 2.
        icon->SetDistort(i, a_destination, i == count - 1 ? &Object() : nullptr);
    }
}

void UIResVFXBunchAsync::Describe(Fields& a_fields) {
    a_fields.Required("ResVFXAsyncAssetPath", ResVFXAsyncAssetPath);
}

}  // namespace Tavrik
