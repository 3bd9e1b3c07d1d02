/*
 * Stretches the strip across the full width; anchors and pivot share one edge value, 1 for
 * TopCenter and 0 otherwise, so it lies against that edge.
 */
#include "services/ads/house/HouseBanner.h"

#include "engine/assets/Fields.h"

namespace Orvane {

using namespace Engine;

ENGINE_COMPONENT(HouseBanner);

void HouseBanner::Arrange(EBannerPosition a_position, Color a_background) {
    const float edge = a_position == EBannerPosition::TopCenter ? 1 : 0;
    m_strip->Object().SetAnchors({{0, edge}, {1, edge}});
    m_strip->Object().SetPivot({0.5f, edge});
    m_strip->SetColor(a_background);
}

void HouseBanner::Describe(Fields& a_fields) {
    a_fields.Required("m_strip", m_strip);
}

}  // namespace Orvane
