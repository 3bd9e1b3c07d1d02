#include "game/Scripts/Gameplay/Pickup.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"
#include "toolkit/Scripts/General/ObjectPool/PoolObject.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kChangeSeconds = 0.3f;

constexpr int kMiddleSlot = 1;
constexpr float kMergeSnapSeconds = 0.05f;
constexpr float kMergeFlightSeconds = 0.25f;
constexpr float kMergePunchDelay = 0.2f;
constexpr float kMergePunchStrength = 0.4f;
/// The punch of the middle ball of a merge, and its wait before it goes.
constexpr float kMiddleMergeSeconds = 0.4f;

}  // namespace

ENGINE_COMPONENT(Pickup);

void Pickup::Init(int a_id, bool a_unknown, bool a_active, Shelf& a_shelf) {
    m_currentShelf = a_shelf;
    SetNewID(a_id, MergeGameMode::Instance()->levelGenerator->GetVisualIdFor(a_id));
    SetActive(a_active, a_unknown);
    m_inHand->SetEnabled(false);
    StartTask(InitSpriteRoutine(a_active));
    Object().SetLocalScale(Vec3{1});
}

Task<> Pickup::InitSpriteRoutine(bool a_active) {
    m_spriteRenderer->SetEnabled(false);
    if (!co_await QuelborStatics::RefreshSprite(m_spriteRenderer, QuelborStatics::GetFlagPath(visualID))) co_return;
    // A hammer may have moved the ball forward while its flag was loading.
    SetActive(a_active || m_currentShelf->IsInFront(*this));
    m_spriteRenderer->SetEnabled(true);
    LoadOutfit();
}

void Pickup::OnPickedUp() {
    // A ball caught on its way into a slot stands in that slot all the same, so its shelf still looks for three alike
    // once the ball is in the hand; a merge then takes it out of the hand.
    if (m_move.IsActive()) CallLater("CheckMerge", 0, [this] { m_currentShelf->CheckMerge(); });
    m_move.Kill();
    m_inHand->SetEnabled(true);
}

void Pickup::OnPutDown() {
    m_inHand->SetEnabled(false);
    SetActive(true);
    m_currentShelf->CheckMerge();
}

void Pickup::SetCurrentShelf(Shelf* a_shelf) {
    m_currentShelf = a_shelf;
}

void Pickup::SetNewID(int a_id, std::string a_visualID) {
    ID = a_id;
    visualID = std::move(a_visualID);
}

const Sprite* Pickup::GetSprite() const {
    return m_spriteRenderer->GetSprite();
}

void Pickup::SetActive(bool a_active, bool a_unknown) {
    m_unknown = a_unknown;
    m_isActive = m_looksActive = a_active || !m_currentShelf->hasSecondRow;
    m_spriteRenderer->SetMaterial(QuelborConfigs::GetMaterialFor(m_isActive, a_unknown));
    RefreshCollider();
}

bool Pickup::CanBePickedUp() const {
    return m_looksActive && m_currentShelf && m_currentShelf->Offers(*this);
}

void Pickup::EnableCollider(bool a_on) {
    m_collider->SetEnabled(a_on);
}

void Pickup::SetTrigger(std::string_view a_name) {
    m_animator->SetTrigger(a_name);
}

void Pickup::MoveForward(float a_pos, float a_duration, float a_delay, std::function<void()> a_callback) {
    m_isActive = true;
    Tween::Kill(*this);
    // The hidden line is drawn smaller than the front line.
    Tween::Scale(*this, Vec3{1}, a_duration).Delay(a_delay);
    m_move = Tween::MoveLocal(*this, {a_pos, 0, 0}, a_duration).Delay(a_delay).OnComplete(std::move(a_callback));
}

void Pickup::ReturnFoodToWhereItWas() {
    Shelf::SnapTo(*this, m_currentShelf->PositionByIdx(m_posOnShelf));
}

void Pickup::ChangeTo(int a_newId, std::string a_visualID) {
    SetNewID(a_newId, std::move(a_visualID));
    SetActive(m_isActive, false);
    SetTrigger("Explode");
    SpawnEffect(Constants::VFX::VFX_ExplodePickup, Object().Position());
    CallLater("LoadCountry", kChangeSeconds, [this] { LoadCountry(); });
}

void Pickup::AnimateReplacement() {
    Object().SetActive(true);
    SetTrigger("Replace");
    LoadCountry();
}

void Pickup::LoadCountry() {
    QuelborStatics::LoadPickupIcon(m_spriteRenderer, visualID);
    LoadOutfit();
}

void Pickup::DoMergeAnimation() {
    LeaveBoard();
    // The merge may catch the ball hidden by a shuffle, still dimmed, or in the player's hand.
    Object().SetActive(true);
    SetActive(true);
    if (m_posOnShelf == kMiddleSlot) {
        StartTask(MergeInTheMiddle());
    } else {
        Tween::MoveLocal(*this, Vec3{0}, kMergeFlightSeconds).Ease(m_mergeCurve).OnComplete([this] { Remove(); });
    }
}

Task<> Pickup::MergeInTheMiddle() {
    QuelborStatics::DoDefaultPunchScale(*this, 1, kMergePunchDelay, {}, {}, kMergePunchStrength, kMiddleMergeSeconds);
    Tween::MoveLocal(*this, {m_currentShelf->PositionByIdx(kMiddleSlot), 0, 0}, kMergeSnapSeconds);
    DoFaceConnect();
    co_await Wait(kMiddleMergeSeconds);
    SpawnEffect(Constants::VFX::VFX_MergePickup, QuelborStatics::Center(*this));
    Remove();
}

void Pickup::Remove() {
    LeaveBoard();
    // An effect that rides on the ball would otherwise play again with the ball's next use.
    for (int i = Object().ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = Object().Child(i);
        if (child.Get<PoolObject>()) ExtensionMethods::CustomDestroy(child);
    }
    Object().CancelWork();
    ExtensionMethods::CustomDestroy(Object());
}

void Pickup::LeaveBoard() {
    Tween::Kill(*this);
    m_inHand->SetEnabled(false);
    RefreshCollider();
    e_onLeftBoard.Raise();
}

void Pickup::Describe(Fields& a_fields) {
    a_fields.Required("m_collider", m_collider);
    a_fields.Required("m_inHand", m_inHand);
    a_fields.Required("m_spriteRenderer", m_spriteRenderer);
    a_fields.Required("m_animator", m_animator);
    a_fields.Optional("m_mergeCurve", m_mergeCurve);
}

}  // namespace Quelbor
