/*
 * Plays the part of an advert network with templates from the game's own assets. Requests change
 * the state at once or in the next frame, and most results go out through Later, so a caller gets
 * its event after its own call has returned. Full-screen adverts share one slot, m_advert, which
 * Show fills and OnAdvertClosed empties. The banner is a separate object, built when it is first
 * shown and afterwards only switched on and off. Initialize also starts the consent question where
 * the settings ask for it and no answer is stored.
 */
#include "services/ads/house/HouseMediation.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "services/ads/AdsManager.h"
#include "services/ads/house/HouseTexts.h"

namespace Orvane {

using namespace Engine;

namespace {

/// The game loads its texts during its first frames, and the form needs them.
constexpr int kFramesBeforeConsent = 10;

/// Puts a template over the game, where it stays through scene loads. None when it does not read.
template <class T>
T* Open(const Template& a_template) {
    // Callers must test the result: Show turns null into a display error, ShowConsentForm into an
    // error for its callback, and SetBannerShown simply stops.
    SceneObject* object = Assets::Instantiate(a_template);
    if (!object) return nullptr;
    object->KeepAcrossLoads();
    HouseTexts::Translate(*object);
    return object->Get<T>();
}

// The function is taken by value so that the coroutine owns it across the wait. A reference would
// dangle once the caller's temporary is gone.
Task<> CallNextFrame(std::function<void()> a_call) {
    co_await NextFrame();
    a_call();
}

}  // namespace

std::shared_ptr<MediationSdk> MediationSdk::CreateLocal() {
    return std::make_shared<HouseMediation>();
}

void HouseMediation::Initialize() {
    const bool needsConsent = AdsManager::LoadOrvaneCustomSettings().inConsentRegion;
    m_configuration.consentGeography = needsConsent ? EConsentGeography::Gdpr : EConsentGeography::Other;
    // Raised a frame later, so code that subscribes right after calling Initialize still hears it.
    Later([this] { e_onInitialized.Raise(m_configuration); });
    // Both conditions count: outside the consent region nothing is asked, and inside it a stored
    // answer, even a refusal, prevents the question.
    if (needsConsent && !Store::Has(HouseConsentForm::kAnswerKey)) Routine::Start(AskForConsent(), Lease{*this});
}

void HouseMediation::ShowDebugger() {
    Log::Info("[Orvane] No advert network is connected; every advert is a house advert");
}

// An unknown code gives an empty text, which ErrorCodeText in the product analytics replaces with
// the number itself: -1 reads "TemplateBroken", while an unlisted 42 reads "42".
std::string HouseMediation::ErrorName(int a_code) const {
    switch (a_code) {
        case AdError::kAlreadyShowing: return "AlreadyShowing";
        case kTemplateBroken: return "TemplateBroken";
        default: return {};
    }
}

void HouseMediation::CreateBanner(const std::string& a_adUnit, EBannerPosition a_position) {
    m_bannerCreated = true;
    m_bannerPosition = a_position;
    Later([this, a_adUnit] { banner.e_onLoaded.Raise(a_adUnit, ImpressionOf(EAdType::BANNER, a_adUnit)); });
}

void HouseMediation::SetBannerBackground(const std::string&, Color a_color) {
    m_bannerBackground = a_color;
    ArrangeBanner();
}

void HouseMediation::MoveBanner(const std::string&, EBannerPosition a_position) {
    m_bannerPosition = a_position;
    ArrangeBanner();
}

// Showing does nothing until CreateBanner has been called. The first show builds the banner and
// reports one paid impression; later calls only toggle the object and raise no event.
void HouseMediation::SetBannerShown(const std::string& a_adUnit, bool a_shown) {
    if (m_banner) return m_banner->Object().SetActive(a_shown);
    if (!a_shown || !m_bannerCreated) return;
    m_banner = Open<HouseBanner>("Adverts/Banner");
    if (!m_banner) return;
    // Applies the position and colour that were stored while there was no banner object to
    // arrange.
    ArrangeBanner();
    Later([this, a_adUnit] { banner.e_onRevenuePaid.Raise(a_adUnit, ImpressionOf(EAdType::BANNER, a_adUnit)); });
}

void HouseMediation::Load(EAdType a_type, const std::string& a_adUnit) {
    Later([this, a_type, a_adUnit] {
        // The flag is set in the delayed step, just before the event, so IsLoaded turns true
        // together with e_onLoaded and not when Load is called.
        m_loaded[a_type] = true;
        FullScreenFormat(a_type).e_onLoaded.Raise(a_adUnit, ImpressionOf(a_type, a_adUnit));
    });
}

bool HouseMediation::IsLoaded(EAdType a_type, const std::string&) const {
    return m_loaded.contains(a_type) && m_loaded.at(a_type);
}

// Does not check IsLoaded; callers that care must ask first. Types other than REWARDED use the
// interstitial template.
void HouseMediation::Show(EAdType a_type, const std::string& a_adUnit) {
    if (m_advert) return FailToDisplay(a_type, a_adUnit, {AdError::kAlreadyShowing, "An advert is already showing"});
    m_advert = Open<HouseAdvert>(a_type == EAdType::REWARDED ? "Adverts/Rewarded" : "Adverts/Interstitial");
    if (!m_advert) return FailToDisplay(a_type, a_adUnit, {kTemplateBroken, "The advert's template does not read"});
    // The advert is used up by showing it, so IsLoaded answers false until Load has run again.
    m_loaded[a_type] = false;

    const Impression impression = ImpressionOf(a_type, a_adUnit);
    if (m_verbose) Log::Info("[Orvane] Showing a house advert: {}", impression.format);
    m_advert->e_onClosed.Subscribe(*this, std::bind_front(&HouseMediation::OnAdvertClosed, this, a_type, impression));
    Later([this, a_type, impression] {
        FullScreenFormat(a_type).e_onDisplayed.Raise(impression.adUnit, impression);
        FullScreenFormat(a_type).e_onRevenuePaid.Raise(impression.adUnit, impression);
    });
}

void HouseMediation::ShowConsentForm(std::function<void(const std::optional<AdError>&)> a_done) {
    // A form that is still open is reused, so a second one is not stacked on top of it.
    if (!m_consentForm) m_consentForm = Open<HouseConsentForm>("Adverts/ConsentForm");
    // This failure reaches the callback immediately, inside the call, unlike the advert events
    // that wait a frame.
    if (!m_consentForm) return a_done(AdError{kTemplateBroken, "The consent form's template does not read"});
    m_consentForm->e_onAnswered.Subscribe(*this, [a_done] { a_done(std::nullopt); });
}

void HouseMediation::Later(std::function<void()> a_call) {
    Routine::Start(CallNextFrame(std::move(a_call)), Lease{*this});
}

Impression HouseMediation::ImpressionOf(EAdType a_type, const std::string& a_adUnit) const {
    return {a_adUnit, PlatformName(), std::string{EnumName(a_type)}};
}

void HouseMediation::FailToDisplay(EAdType a_type, const std::string& a_adUnit, const AdError& a_error) {
    // A failed show also clears the loaded flag, including when the refusal came from another
    // advert being on screen.
    m_loaded[a_type] = false;
    Later([this, a_type, a_adUnit, a_error] {
        FullScreenFormat(a_type).e_onDisplayFailed.Raise(a_adUnit, ImpressionOf(a_type, a_adUnit), a_error);
    });
}

Task<> HouseMediation::AskForConsent() {
    for (int frame = 0; frame < kFramesBeforeConsent; ++frame) co_await NextFrame();
    ShowConsentForm([](const auto&) {});
}

void HouseMediation::ArrangeBanner() {
    if (m_banner) m_banner->Arrange(m_bannerPosition, m_bannerBackground);
}

void HouseMediation::OnAdvertClosed(EAdType a_type, const Impression& a_impression, bool a_ranOut) {
    // The slot is freed before the events, so a handler that shows the next advert is not refused
    // with kAlreadyShowing.
    m_advert = nullptr;
    // A rewarded advert that ran out raises the reward and then e_onHidden; one closed early
    // raises only e_onHidden, as does an interstitial in either case.
    if (a_type == EAdType::REWARDED && a_ranOut) rewarded.e_onRewardReceived.Raise(a_impression.adUnit, a_impression);
    FullScreenFormat(a_type).e_onHidden.Raise(a_impression.adUnit, a_impression);
}

}  // namespace Orvane
