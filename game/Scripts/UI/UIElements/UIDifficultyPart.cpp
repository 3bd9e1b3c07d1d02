/*
 * Picks one entry of each normal and hard pair: the ribbon by switching objects on and off, the
 * text by locale key, and the tints by index. It can be called again with the other value, since
 * each call sets all of them.
 */
#include "game/Scripts/UI/UIElements/UIDifficultyPart.h"

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIDifficultyPart);

void UIDifficultyPart::BeginPlay(bool a_isHard) {
    m_hardOrNormalRibbons[0]->Object().SetActive(!a_isHard);
    m_hardOrNormalRibbons[1]->Object().SetActive(a_isHard);
    m_hardOrNormalText->SetText(Locale::GetText(a_isHard ? "SID_HARD" : "SID_NORMAL"));

    // The order must match m_imagesToColor, as both are walked with one index. On a hard level, i
    // = 2 gives the third image the second entry of m_bottomColors.
    const std::array colors{m_topColors, m_topLightColors, m_bottomColors, m_line1Colors, m_line2Colors};
    for (std::size_t i = 0; i < colors.size(); ++i) m_imagesToColor[i]->SetColor(colors[i][a_isHard ? 1 : 0]);
}

void UIDifficultyPart::Describe(Fields& a_fields) {
    a_fields.Required("m_hardOrNormalRibbons", m_hardOrNormalRibbons);
    a_fields.Required("m_hardOrNormalText", m_hardOrNormalText);
    a_fields.Required("m_imagesToColor", m_imagesToColor);
    a_fields.Required("m_topColors", m_topColors);
    a_fields.Required("m_topLightColors", m_topLightColors);
    a_fields.Required("m_bottomColors", m_bottomColors);
    a_fields.Required("m_line1Colors", m_line1Colors);
    a_fields.Required("m_line2Colors", m_line2Colors);
}

}  // namespace Quelbor
