/*
 * Reads the losses from the running level's MergeGameMode and writes them into three views found
 * by position, then plays a punch on the whole part. It must be called while a level exists.
 */
#include "game/Scripts/UI/UIElements/UILoseThesePart.h"

#include "engine/core/Log.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"
#include "toolkit/Scripts/Utils/Helpers/Visuals.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr std::size_t kViewCount = 3;
constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.25f;

void ShowLoss(UIItemView& a_view, int a_amount) {
    a_view.SetAmount(fmt::format("-{}", a_amount));
}

}  // namespace

ENGINE_COMPONENT(UILoseThesePart);

void UILoseThesePart::BeginPlay() {
    // The views are taken by index below, so a shorter list ends the call before anything is
    // shown.
    if (m_itemViews.size() < kViewCount) {
        Log::Error("Something is wrong here");
        return;
    }
    UIItemView& livesView = *m_itemViews[0];
    UIItemView& xpView = *m_itemViews[1];
    UIItemView& specialView = *m_itemViews[2];
    const MergeGameMode& mode = *MergeGameMode::Instance();

    // While infinite lives run, leaving costs no life, and the view reads "-0" rather than being
    // hidden.
    ShowLoss(livesView, mode.GetHealthManager().GetInfinitesTimer().IsTimerActive() ? 0 : 1);

    const int xp = mode.XPItem().amount;
    xpView.Object().SetActive(xp > 0);
    if (xp > 0) ShowLoss(xpView, xp);

    const Item special = mode.SpecialItem();
    specialView.Object().SetActive(special.amount > 0);
    // Init sets the icon too, since the special item varies; its amount is shown without a minus.
    if (special.amount > 0) specialView.Init(&special, false);

    // A punch cut short would leave the part at an odd scale, so the scale is put back to 1 before
    // the next one. Stopping the old routine keeps a punch that is still waiting from playing as
    // well.
    Tween::Kill(Object());
    Object().SetLocalScale(Vec3{1});
    m_punch.Stop();
    m_punch = StartTask(Punch(Object()));
}

Task<> UILoseThesePart::Punch(Ref<SceneObject> a_part) {
    // With the window's entrance, which waits so too: begun at once, it would take the time of the frame that builds
    // what it lists, and show up half-way.
    co_await AfterFirstFrame();
    ExtensionMethods::DODefaultPunchScale(a_part, kPunch, kPunchSeconds).Unscaled();
}

void UILoseThesePart::Describe(Fields& a_fields) {
    a_fields.Required("m_itemViews", m_itemViews);
}

}  // namespace Quelbor
