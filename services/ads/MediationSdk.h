#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "services/ads/AdInfo.h"

namespace Orvane {

enum class EBannerPosition { TopCenter = 1, BottomCenter = 7 };
enum class EConsentGeography { Unknown, Gdpr, Other };

/// What the mediation SDK knows once it is initialised.
struct MediationConfiguration {
    EConsentGeography consentGeography = EConsentGeography::Unknown;
};

/// One advert of one network.
struct Impression {
    static constexpr const char* kCurrency = "USD";

    std::string adUnit;
    std::string network;
    std::string format;
    double revenue = 0;
};

/// Why an advert or the consent form did not load or show.
struct AdError {
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kActivitiesNotKept = -5602;

    int code = 0;
    std::string message;
    std::string loadFailureInfo;
};

/// What the SDK tells about one advert format, on the main thread and never inside a call to it.
/// Each event names the ad unit first.
struct AdCallbacks {
    using ImpressionEvent = Engine::Event<const std::string&, const Impression&>;

    void Unsubscribe(const Engine::Tracked& a_owner) {
        e_onLoadFailed.Unsubscribe(a_owner);
        e_onDisplayFailed.Unsubscribe(a_owner);
        for (auto* event : {&e_onLoaded, &e_onDisplayed, &e_onRewardReceived, &e_onHidden, &e_onRevenuePaid}) {
            event->Unsubscribe(a_owner);
        }
    }

    ImpressionEvent e_onLoaded;
    Engine::Event<const std::string&, const AdError&> e_onLoadFailed;
    ImpressionEvent e_onDisplayed;
    Engine::Event<const std::string&, const Impression&, const AdError&> e_onDisplayFailed;
    ImpressionEvent e_onRewardReceived;
    ImpressionEvent e_onHidden;
    ImpressionEvent e_onRevenuePaid;
};

/// The advert-mediation SDK. A publisher puts theirs behind it with `InstallSdk<MediationSdk>`.
class MediationSdk {
public:
    /// The house adverts.
    static std::shared_ptr<MediationSdk> CreateLocal();

    virtual ~MediationSdk() = default;

    /// Answers with `e_onInitialized`, also when offline: the boot waits for it.
    virtual void Initialize() = 0;
    virtual void SetVerboseLogging(bool a_on) = 0;
    virtual void ShowDebugger() = 0;
    virtual MediationConfiguration Configuration() const = 0;
    /// The platform's name, as the impression analytics expect it.
    virtual std::string PlatformName() const = 0;
    /// The symbolic name of an error code; empty when it has none.
    virtual std::string ErrorName(int a_code) const = 0;

    /// The banner stays hidden until it is shown.
    virtual void CreateBanner(const std::string& a_adUnit, EBannerPosition a_position) = 0;
    virtual void SetBannerBackground(const std::string& a_adUnit, Engine::Color a_color) = 0;
    virtual void MoveBanner(const std::string& a_adUnit, EBannerPosition a_position) = 0;
    virtual void SetBannerShown(const std::string& a_adUnit, bool a_shown) = 0;

    /// These three serve the full-screen types, `REWARDED` and `INTER`.
    virtual void Load(EAdType a_type, const std::string& a_adUnit) = 0;
    virtual bool IsLoaded(EAdType a_type, const std::string& a_adUnit) const = 0;
    virtual void Show(EAdType a_type, const std::string& a_adUnit) = 0;

    virtual void ShowConsentForm(std::function<void(const std::optional<AdError>&)> a_done) = 0;

    std::array<AdCallbacks*, 4> AllFormats() { return {&interstitial, &rewarded, &banner, &mediumRectangle}; }
    AdCallbacks& FullScreenFormat(EAdType a_type) { return a_type == EAdType::REWARDED ? rewarded : interstitial; }

    Engine::Event<const MediationConfiguration&> e_onInitialized;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
    AdCallbacks banner;
    AdCallbacks mediumRectangle;
};

}  // namespace Orvane
