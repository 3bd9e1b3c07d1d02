/*
 * Brings a scene into play and connects it to the player's record, lives and windows. OnStart
 * launches BeginPlay as a task, which loads the configs, attaches the player, runs the scene's own
 * routine, starts the UI and lifts the overlay. The player's components sit on the game instance
 * when there is one, and are then shared between scenes.
 */
#include "game/Scripts/General/TheGameMode.h"

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/UI.h"
#include "toolkit/Scripts/UI/UILoaderBetween.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

// Only a newly added component is begun. One that is already on the holder comes back as it is,
// with its state from the previous scene.
template <class T>
T& FindOrBegin(SceneObject& a_holder) {
    if (T* found = a_holder.Get<T>()) return *found;
    T& added = a_holder.Add<T>();
    added.BeginPlay();
    return added;
}

}  // namespace

ENGINE_COMPONENT(TheGameMode);

bool TheGameMode::IsHard() {
    return IsHardStep(I().Level());
}

void TheGameMode::SaveGame() {
    const TheGameMode* mode = Find();
    // Also covers a call that comes before AttachPlayer has run.
    if (!mode || !mode->m_user || !mode->m_healthManager) return;
    UserData& record = mode->m_user->GetUserData();
    if (record.level <= 0) return;

    mode->m_healthManager->Save();
    record.lastLogin = WallClock::UtcNow();
    // Comes last, because it writes the record as it stands, and lastLogin has to be in it.
    mode->m_user->Save();
}

int TheGameMode::Level() const {
    return m_user->GetUserData().level;
}

bool TheGameMode::HasAdsFree() const {
    return m_user->HasAdsFree();
}

UI& TheGameMode::GetUI() const {
    return *m_ui;
}

bool TheGameMode::TryBuy(const ItemWithPrice& a_itemWithPrice, Vec3 /*a_position*/) {
    return m_user->Pay(a_itemWithPrice.price);
}

void TheGameMode::OnLeaveGame() {
    Time::SetScale(1);
    m_healthManager->RemoveLife();
    m_user->GetUserData().winStreak = 0;
}

void TheGameMode::OpenChest() {
    // The list is fetched once and used twice, so the panel shows exactly what is granted.
    const std::vector<Item> rewards = QuelborConfigs::GetChestRewards();
    m_ui->OpenRewardPanel(rewards);
    m_user->AddItem(rewards);
}

void TheGameMode::Describe(Fields& a_fields) {
    a_fields.Required("UI", m_ui);
}

Task<> TheGameMode::CustomRoutine() {
    co_return;
}

void TheGameMode::EndPlay() {
    // The user can outlive this scene, so the subscription has to go with the game mode. m_user is
    // empty if the start never got as far as AttachPlayer. An override must call this version too.
    if (m_user) m_user->e_onItemChange.Unsubscribe(*this);
}

void TheGameMode::OnStart() {
    StartTask(BeginPlay());
}

void TheGameMode::OnDestroy() {
    EndPlay();
}

Task<> TheGameMode::BeginPlay() {
    // When the configs fail to load, the start ends here: no player is attached and IsInitialized
    // stays false.
    if (!co_await Configs::Load(Constants::Path::ConfigsAssetPath)) co_return;
    AttachPlayer();
    m_user->e_onItemChange.Subscribe(*this, &TheGameMode::OnItemChangedEvent);
    // An override finds the player and lives attached, but the windows have not begun yet.
    co_await CustomRoutine();
    m_ui->BeginPlay();
    UILoaderBetween::Hide();
    m_isInitialized = true;
}

void TheGameMode::AttachPlayer() {
    // A scene that was opened without the boot has a player of its own, and no adverts.
    SceneObject& holder = GameInstance::Exist() ? GameInstance::I().Object() : Object();
    m_user = FindOrBegin<User>(holder);
    m_healthManager = FindOrBegin<HealthManager>(holder);
    // Has to follow FindOrBegin, since HasAdsFree reads the inventory that User::BeginPlay loads.
    if (GameInstance::Exist()) GameInstance::CheckAdsFree(m_user->HasAdsFree());
}

}  // namespace Quelbor
