/*
 * Shows the profile picture at the start and plays the flight of a reward from a given object to
 * the target that GetUIResVFXDestination names for the item. The flight awaits two stages:
 * CreateBunch makes the effect from its template, then Init runs it.
 */
#include "game/Scripts/UI/SceneUI.h"

#include "engine/assets/Assets.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXBunchAsync.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(SceneUI);

void SceneUI::BeginPlay() {
    ChangeProfilePicture(TheGameMode::I().GetUser().GetUserData().picture);
}

Task<> SceneUI::AnimateLevelProgressReward(std::optional<Item> a_item, Ref<SceneObject> a_startTransform) {
    if (!a_item) co_return;
    // Read before the first wait, since the object may move or be gone by the time the effect is
    // made.
    const Vec3 start = a_startTransform->Position();
    UIResVFXBunchAsync* bunch =
        co_await CreateBunch(Constants::VFX::RES_VFX, &TheGameMode::I().GetUI().Object(), start);
    // Null if the template gave no instance or one without the component; only the flight is
    // dropped then, as nothing here grants the item.
    if (!bunch) co_return;
    co_await bunch->Init(a_item, QuelborStatics::GetResPath(a_item->id), GetUIResVFXDestination(*a_item), start);
}

void SceneUI::ChangeProfilePicture(const std::string& a_id) {
    QuelborStatics::LoadPickupIcon(m_profilePicture, a_id);
}

void SceneUI::Describe(Fields& a_fields) {
    a_fields.Optional("m_profilePicture", m_profilePicture);
}

Task<UIResVFXBunchAsync*> SceneUI::CreateBunch(Template a_template, SceneObject* a_parent, Vec3 a_worldPosition) {
    SceneObject* instance = co_await Assets::InstantiateAsync(std::move(a_template), a_parent, a_worldPosition);
    if (!instance) co_return nullptr;
    instance->SetLocalRotation(kNoRotation);
    auto* bunch = instance->Get<UIResVFXBunchAsync>();
    if (!bunch) {
        Log::Error("Something went wrong here! Please fix it!");
        // The caller gets only a null and could not remove the instance, so it is destroyed here.
        ExtensionMethods::CustomDestroy(instance);
    }
    co_return bunch;
}

}  // namespace Quelbor
