/*
 * Counts an advert down while the game's clocks are suspended, from OnEnable to OnDisable.
 * OnUpdate advances m_elapsed and refreshes the display; Close, reached from the button or by a
 * skippable advert running out, reports whether the countdown was completed.
 */
#include "services/ads/house/HouseAdvert.h"

#include <cmath>

#include "engine/assets/Fields.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float kRayDegreesPerSecond = -12;

}  // namespace

ENGINE_COMPONENT(HouseAdvert);

void HouseAdvert::Describe(Fields& a_fields) {
    a_fields.Required("m_seconds", m_seconds);
    a_fields.Optional("m_skippable", m_skippable);
    a_fields.Required("m_closeButton", m_closeButton);
    a_fields.Required("m_countdown", m_countdown);
    a_fields.Required("m_secondsLabel", m_secondsLabel);
    a_fields.Required("m_progress", m_progress);
    a_fields.Required("m_rays", m_rays);
}

void HouseAdvert::OnCreate() {
    m_closeButton->e_onClick.Subscribe(*this, &HouseAdvert::Close);
    ShowCountdown();
}

void HouseAdvert::OnEnable() {
    Time::SetSuspended(true);
}

void HouseAdvert::OnDisable() {
    Time::SetSuspended(false);
}

void HouseAdvert::OnUpdate() {
    // Real time, because the game's clocks are suspended while the advert is enabled.
    m_elapsed += Time::Delta(EClock::Real);
    m_rays->SetLocalRotation(FromEuler({0, 0, m_elapsed * kRayDegreesPerSecond}));
    ShowCountdown();
    if (m_skippable && HasRunOut()) Close();
}

void HouseAdvert::ShowCountdown() {
    m_countdown->SetActive(!HasRunOut());
    m_closeButton->Object().SetActive(m_skippable || HasRunOut());
    // Rounded up, so that 0 does not show early: with m_seconds 5 and m_elapsed 1.2 the label
    // reads 4 and the bar stands at 0.24.
    m_secondsLabel->SetText(std::to_string(static_cast<int>(std::ceil(m_seconds - m_elapsed))));
    m_progress->SetValue(m_elapsed / m_seconds);
}

void HouseAdvert::Close() {
    Object().SetActive(false);
    Object().Destroy();
    e_onClosed.Raise(HasRunOut());
}

}  // namespace Orvane
