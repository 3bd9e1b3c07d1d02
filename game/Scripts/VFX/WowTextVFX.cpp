/*
 * Picks a praise text on every enabling by building a locale key from a random number: 3 gives
 * SID_WOW_TEXT_3.
 */
#include "game/Scripts/VFX/WowTextVFX.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

// Each number that can be drawn needs its own text in the locale.
constexpr int kPraises = 5;

}  // namespace

ENGINE_COMPONENT(WowTextVFX);

void WowTextVFX::Describe(Fields& a_fields) {
    a_fields.Required("m_wowText", m_wowText);
}

void WowTextVFX::OnEnable() {
    m_wowText->SetText(Locale::GetText("SID_WOW_TEXT_" + std::to_string(Random::Range(0, kPraises))));
}

}  // namespace Quelbor
