/*
 * Adds to the plain ball the parts drawn over it and the rules for where a dropped ball lands. A
 * drop probes the physics layers under the ball's centre, and the shelf found there takes the
 * ball, swaps it for another or refuses it, which sends it back to its own slot. The parts take
 * their material from the body, so Pickup's version of SetActive has to run before they are
 * updated.
 */
#include "game/Scripts/Gameplay/PickupItem.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/User.h"
#include "game/Scripts/General/VibroController.h"
#include "toolkit/Scripts/General/Audio/Audio.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(PickupItem);

void PickupItem::Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf) {
    Pickup::Init(a_id, a_unknown, a_active, a_shelf);
    // A ball from the pool still wears the outfit of its last use, so the sprites are cleared
    // until LoadOutfit brings the new ones.
    for (SpriteRenderer* part : {m_hat.Get(), m_accessory.Get()}) {
        part->SetSprite(nullptr);
        part->Object().SetActive(true);
    }
    // A merge leaves the group enabled, and a reused ball would otherwise start out lifted above
    // the others.
    m_group->SetEnabled(false);
}

void PickupItem::LoadOutfit() {
    StartTask(QuelborStatics::RefreshSprite(m_hat, QuelborStatics::GetHatPath(visualID)));
    StartTask(QuelborStatics::RefreshSprite(m_accessory, QuelborStatics::GetAccessoryPath(visualID)));
}

void PickupItem::SetActive(bool a_active, bool a_unknown) {
    Pickup::SetActive(a_active, a_unknown);
    m_unknownQuestionMark->Object().SetActive(a_unknown);
    m_unknownQuestionMark->SetMaterial(QuelborConfigs::GetMaterialFor(a_active, false));
    // Looked up by visualID, so a new id must be set before this call, as Init and ChangeTo do.
    m_hat->SetEnabled(MergeGameMode::Instance()->GetUser().Has(Constants::Inventory::TYPE_HAT, visualID, 1));
    m_face->SetEnabled(a_active);
    m_accessory->SetEnabled(false);
    for (SpriteRenderer* part : {m_hat.Get(), m_accessory.Get(), m_face.Get()}) part->SetMaterial(Body().GetMaterial());
}

void PickupItem::TryToFitSomewhere() {
    const Vec2 probe{QuelborStatics::Center(*this)};
    // A shelf behind scenery takes no ball, which would seem to vanish.
    const bool isCovered = Physics::OverlapPoint(probe, Physics::LayerMask("Cover"));
    const Collider* target = isCovered ? nullptr : Physics::OverlapPoint(probe, Physics::LayerMask("Shelf"));
    Shelf* shelf = target ? target->Object().Get<Shelf>() : nullptr;
    if (!shelf || !TryToFitOn(*shelf)) ReturnFoodToWhereItWas();
}

bool PickupItem::TryToFitOn(Shelf& a_shelf) {
    // The ball's own shelf is asked first and needs no empty space, since the ball already belongs
    // there.
    if (&a_shelf == CurrentShelf() || a_shelf.HasEmptySpace()) return a_shelf.PlaceThisHere(*this);
    // A full shelf can only swap, and neither side may be a box: a ball from a box dropped on a
    // full plain shelf is refused just like one dropped on a full box.
    if (!a_shelf.IsBox() && !CurrentShelf()->IsBox()) return a_shelf.PlaceThisHereWithSwitch(*this);
    QuelborStatics::ShowUIPopupMessage("SID_CANT_PUT_IN_BOX");
    VibroController::Vibrate();
    return false;
}

void PickupItem::OnPickedUp() {
    Pickup::OnPickedUp();
    m_group->SetEnabled(true);
    m_animator->SetTrigger("Lift");
}

void PickupItem::OnPutDown() {
    // Must come before the base call, which checks for a merge: if this ball completes one,
    // DoFaceConnect enables the group again, and disabling it afterwards would drop the merging
    // ball behind the others.
    m_group->SetEnabled(false);
    Pickup::OnPutDown();
    Audio::PlaySound(Constants::Sounds::PUT_BACK);
}

void PickupItem::DoFaceConnect() {
    m_group->SetEnabled(true);
    // The face of a ball that has only just come into play is not animated yet.
    if (Animator* face = m_face->Object().Get<Animator>()) {
        face->SetEnabled(true);
        face->SetTrigger("CONNECT");
    }
}

// Shelf and slot change together, because ReturnFoodToWhereItWas works out the ball's position
// from both.
void PickupItem::SetNewShelfAndPos(Shelf* a_shelf, int a_slot) {
    SetCurrentShelf(a_shelf);
    SetPos(a_slot);
}

void PickupItem::Describe(Fields& a_fields) {
    Pickup::Describe(a_fields);
    a_fields.Required("m_group", m_group);
    a_fields.Required("m_unknownQuestionMark", m_unknownQuestionMark);
    a_fields.Required("m_hat", m_hat);
    a_fields.Required("m_accessory", m_accessory);
    a_fields.Required("m_face", m_face);
}

}  // namespace Quelbor
