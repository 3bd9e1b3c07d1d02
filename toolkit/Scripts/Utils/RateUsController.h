#pragma once

#include <string_view>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace Tavrik {

class UIRateUs;

/// Asks whether the player likes the game, and on a yes starts the store's review. A refusal silences it for a time.
class RateUsController : public Engine::Component {
public:
    static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
    static constexpr std::string_view RateUsLastShow = "RateUsLastShow";

    /// The stored answers.
    static constexpr int kNotAnswered = 0;
    static constexpr int kLiked = 1;
    static constexpr int kRefused = -1;

    /// Opens the prompt unless the stored answer forbids it. The arguments are for `ShowRateUsCondition`.
    void ShowRateUs(int a_intParam = 0, bool a_boolParam = false, float a_floatParam = 0);
    /// Opens it once the delay has passed, whatever the answer was.
    void ReRateUsRoutine();

    virtual void OnYesClick();
    virtual void OnNoClick();
    virtual void OnCloseClick();
    virtual bool ShowRateUsCondition(int /*a_intParam*/, bool /*a_boolParam*/, float /*a_floatParam*/) { return true; }
    virtual void ShowRateUsPanel();
    virtual int GetRateUsResult() const;
    virtual bool IsRateUsDelayElapsed() const;
    virtual void PlatformNativeRateUs();

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Task<> OpenPanel();
    void Refuse();
    void ClosePanel();

    float RateUsDelaySec = 3 * 24 * 60 * 60;
    Engine::Ref<Engine::SceneObject> RateUsPanelParent;
    Engine::Template UIInfoPanelRef;
    Engine::Ref<UIRateUs> UIRateUsInstance;
};

}  // namespace Tavrik
