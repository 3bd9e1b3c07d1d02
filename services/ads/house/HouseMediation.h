/*
 * Declares the mediation that answers from local templates, together with the little state it
 * keeps between calls: what is loaded, what is on screen and how the banner should look. The
 * delayed steps read and change this state a frame after the request.
 */
#pragma once

#include <map>

#include "services/ads/MediationSdk.h"
#include "services/ads/house/HouseAdvert.h"
#include "services/ads/house/HouseBanner.h"
#include "services/ads/house/HouseConsentForm.h"

namespace Orvane {

/// Mediation without a network: it shows adverts of our own, always has one to load, and earns nothing.
class HouseMediation : public MediationSdk, public Engine::Tracked {
public:
    // Stands for a template that could not be opened, for an advert as well as for the consent
    // form.
    static constexpr int kTemplateBroken = -1;

    void Initialize() override;
    void SetVerboseLogging(bool a_on) override { m_verbose = a_on; }
    void ShowDebugger() override;
    MediationConfiguration Configuration() const override { return m_configuration; }
    std::string PlatformName() const override { return "house"; }
    std::string ErrorName(int a_code) const override;

    void CreateBanner(const std::string& a_adUnit, EBannerPosition a_position) override;
    void SetBannerBackground(const std::string& a_adUnit, Engine::Color a_color) override;
    void MoveBanner(const std::string& a_adUnit, EBannerPosition a_position) override;
    void SetBannerShown(const std::string& a_adUnit, bool a_shown) override;

    void Load(EAdType a_type, const std::string& a_adUnit) override;
    bool IsLoaded(EAdType a_type, const std::string& a_adUnit) const override;
    void Show(EAdType a_type, const std::string& a_adUnit) override;

    void ShowConsentForm(std::function<void(const std::optional<AdError>&)> a_done) override;

protected:
    /// Runs in the next frame, at any time scale.
    void Later(std::function<void()> a_call);
    // Fills in the advert unit, platform name and format, and passes no revenue.
    Impression ImpressionOf(EAdType a_type, const std::string& a_adUnit) const;
    void FailToDisplay(EAdType a_type, const std::string& a_adUnit, const AdError& a_error);

private:
    Engine::Task<> AskForConsent();
    void ArrangeBanner();
    void OnAdvertClosed(EAdType a_type, const Impression& a_impression, bool a_ranOut);

    bool m_verbose = false;
    MediationConfiguration m_configuration;
    // A type without an entry counts as not loaded, so nothing has to be filled in beforehand.
    std::map<EAdType, bool> m_loaded;
    // Set while a full-screen advert is up; interstitial and rewarded adverts share it, so one
    // blocks the other.
    Engine::Ref<HouseAdvert> m_advert;
    Engine::Ref<HouseConsentForm> m_consentForm;
    Engine::Ref<HouseBanner> m_banner;
    // Records that CreateBanner was called. The object itself appears in m_banner only at the
    // first show.
    bool m_bannerCreated = false;
    // Position and background are kept here because they may be set before the banner object
    // exists.
    EBannerPosition m_bannerPosition = EBannerPosition::BottomCenter;
    Engine::Color m_bannerBackground;
};

}  // namespace Orvane
