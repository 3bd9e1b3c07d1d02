#pragma once

#include "engine/ui/Image.h"
#include "services/ads/MediationSdk.h"

namespace Orvane {

/// A strip with an advert of our own along one edge of the screen.
class HouseBanner final : public Engine::Component {
public:
    void Arrange(EBannerPosition a_position, Engine::Color a_background);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Image> m_strip;
};

}  // namespace Orvane
