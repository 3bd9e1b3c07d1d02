/*
 * Handles the look and the clicks of one tab button. A click is passed to the callback given to
 * BeginPlay, whether the button is locked or not; the receiver decides what it means and calls
 * ToggleButton. Selection and lock are separate flags, and a lock freezes the selection as it is.
 */
#include "game/Scripts/UIMenu/UIMenuButton.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kIconSeconds = 0.2f;

constexpr Vec3 kLiftedLock{0, 75, 0};
constexpr float kLiftSeconds = 0.1f;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeDegrees = 90;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

ENGINE_COMPONENT(UIMenuButton);

void UIMenuButton::BeginPlay(std::function<void(UIMenuButton&)> a_callback) {
    m_button = Object().Get<Button>();
    m_button->e_onClick.Subscribe(*this, [this, callback = std::move(a_callback)] { callback(*this); });
}

void UIMenuButton::EndPlay() {
    // Drops every listener of the click, not just the one added in BeginPlay.
    if (m_button) m_button->e_onClick.Clear();
}

void UIMenuButton::ToggleButton(bool a_on) {
    // Repeating the current state must not replay the slide.
    if (m_locked || a_on == m_enabled) return;
    // Stops a slide still under way, then starts from the opposite end: selecting puts the icon at
    // m_hidden, by default 130, 130, and moves it to m_shown, 100, 100, in 0.2 seconds.
    Tween::Kill(*m_buttonIcon);
    m_buttonIcon->SetAnchoredPosition(a_on ? m_hidden : m_shown);
    Tween::MoveAnchored(*m_buttonIcon, a_on ? m_shown : m_hidden, kIconSeconds);

    m_buttonFrames[0]->SetActive(!a_on);
    m_buttonFrames[1]->SetActive(a_on);
    m_buttonText->SetActive(a_on);
    m_layoutElement->SetEnabled(a_on);
    m_enabled = a_on;
}

void UIMenuButton::LockButton(bool a_lock) {
    m_lockIcon->SetActive(a_lock);
    m_locked = a_lock;
}

void UIMenuButton::LockAnimOnClickEvent() {
    if (!m_locked) return;
    SceneObject& lock = *m_lockIcon;
    // Up, shake and down take 0.1 + 0.15 + 0.1 = 0.35 seconds. The rotation is reset at the end so
    // that the padlock stands straight whatever angle the shake left.
    Tween::Sequence(lock)
        .Append(Tween::MoveLocal(lock, kLiftedLock, kLiftSeconds))
        .Append(Tween::ShakeRotation(lock, kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness))
        .Append(Tween::MoveLocal(lock, Vec3{0}, kLiftSeconds))
        .OnComplete([&lock] { lock.SetLocalRotation(kNoRotation); });
}

void UIMenuButton::Describe(Fields& a_fields) {
    a_fields.Required("panelType", panelType);
    a_fields.Optional("m_shown", m_shown);
    a_fields.Optional("m_hidden", m_hidden);
    a_fields.Required("m_buttonText", m_buttonText);
    a_fields.Required("m_buttonIcon", m_buttonIcon);
    a_fields.Required("m_lockIcon", m_lockIcon);
    a_fields.Required("m_layoutElement", m_layoutElement);
    a_fields.Required("m_buttonFrames", m_buttonFrames);
}

}  // namespace Quelbor
