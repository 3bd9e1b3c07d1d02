/*
 * Shows the lives in one of two modes, chosen by the sign of the seconds that the infinite timer
 * reports. While lives are infinite, a tick writes the time left; otherwise the refill timer is
 * enabled and compared with the health manager's countdown on each late update. Whether that
 * refill timer is enabled also serves as the mode flag that the other handlers read.
 */
#include "game/Scripts/UI/LobbyUI/UIInfLivesTimer.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/Utils/TimerFormat.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIInfLivesTimer);

void UIInfLivesTimer::BeginPlay() {
    m_healthManager = TheGameMode::I().GetHealthManager();
    InfinitesTimer& infinites = m_healthManager->GetInfinitesTimer();
    infinites.e_onInfTimerTick.Subscribe(*this, &UIInfLivesTimer::OnInfTimerTick);
    m_healthManager->e_onFullHealthEvent.Subscribe(*this, &UIInfLivesTimer::OnFullHealthEvent);
    // The first picture cannot wait for a tick, so the handler is called once by hand with the
    // present state.
    OnInfTimerTick(infinites.IsTimerActive() ? infinites.SecLeft() : InfinitesTimer::kElapsed);
}

void UIInfLivesTimer::EndPlay() {
    // OnDestroy calls this too, so the cleared reference lets a second call, or one without
    // BeginPlay, end here.
    if (!m_healthManager) return;
    m_healthManager->GetInfinitesTimer().e_onInfTimerTick.Unsubscribe(*this);
    m_healthManager->e_onFullHealthEvent.Unsubscribe(*this);
    m_healthManager = nullptr;
}

void UIInfLivesTimer::OnFullHealthEvent() {
    if (m_restoreLivesTimer->IsEnabled()) ShowRefill();
}

void UIInfLivesTimer::OnInfTimerTick(double a_seconds) {
    // Zero still counts as infinite: 0 shows the infinite heart and the time, -1 the normal heart
    // and the number of lives.
    const bool infinite = a_seconds >= 0;
    m_image->SetSprite(m_sprites[infinite ? 1 : 0]);
    m_livesText->Object().SetActive(!infinite);
    m_restoreLivesTimer->SetEnabled(!infinite);
    if (infinite) {
        m_timerText->SetText(TimerFormat::TimeWithoutLocale(a_seconds));
        return;
    }
    m_livesText->SetText(std::to_string(TheGameMode::I().GetUser().ResourceAmount(Constants::Inventory::UID_LIFE)));
    ShowRefill();
}

void UIInfLivesTimer::Describe(Fields& a_fields) {
    a_fields.Required("m_restoreLivesTimer", m_restoreLivesTimer);
    a_fields.Required("m_livesText", m_livesText);
    a_fields.Required("m_timerText", m_timerText);
    a_fields.Required("m_sprites", m_sprites);
    a_fields.Required("m_image", m_image);
}

// The timer does not tick by itself, since the real countdown starts anew with each life and jumps after an absence.
void UIInfLivesTimer::OnLateUpdate() {
    if (!m_healthManager || !m_restoreLivesTimer->IsEnabled()) return;
    if (m_restoreLivesTimer->Seconds() != m_healthManager->TimeUntilHealthRestore()) ShowRefill();
}

void UIInfLivesTimer::ShowRefill() {
    m_restoreLivesTimer->ShowTimeAtStart(m_healthManager->TimeUntilHealthRestore(), false);
    // Comes after the timer is set, so that with full lives the word is what the label is left
    // with.
    if (m_healthManager->FullHealth()) m_timerText->SetText(Locale::GetText("SID_FULL"));
}

}  // namespace Quelbor
