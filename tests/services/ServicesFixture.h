/*
 * Runs the shipped services inside a TestEngine whose mediation and product analytics SDKs are
 * replaced before a test can boot them. Boot builds the services, waits until the advert manager
 * is ready and hands over the events of the start, so that a test begins with an empty record.
 * Product events gather in product and log lines in engine; the Take methods move them out, and
 * errors that a test leaves there fail it in TearDown.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "services/ads/AdsManager.h"
#include "services/ads/SdkSlot.h"
#include "services/analytics/ProductAnalyticsSdk.h"
#include "tests/support/ScriptedMediation.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// Lists what the product analytics are sent.
struct RecordingProductAnalytics final : OrvaneAnalytics::ProductAnalyticsSdk {
    void Activate(const OrvaneAnalytics::ProductAnalyticsConfiguration& a_configuration) override {
        configuration = a_configuration;
    }
    void ReportEvent(const std::string& a_name, const std::string& a_json) override {
        // Name and JSON are joined by one space; tests compare this whole text.
        calls.push_back(a_name + " " + a_json);
    }
    void SendEventsBuffer() override { calls.emplace_back("flush"); }
    void ReportUserProfile(const std::string& a_attribute, const std::string& a_value) override {
        calls.push_back("profile " + a_attribute + "=" + a_value);
    }
    void ReportAdRevenue(double a_amount, const std::string& a_currency) override {
        calls.push_back(fmt::format("revenue {} {}", a_amount, a_currency));
    }

    OrvaneAnalytics::ProductAnalyticsConfiguration configuration;
    std::vector<std::string> calls;
};

/// The shipped services, with a scripted SDK behind the adverts and a recording one behind the product analytics.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() { Orvane::InstallSdk<OrvaneAnalytics::ProductAnalyticsSdk>(product); }

    // A test that expects errors has to take them before it ends.
    void TearDown() override { EXPECT_THAT(engine.Errors(), testing::IsEmpty()); }

    /// Gives what the start sent.
    std::vector<std::string> Boot(std::string_view a_overrides = "{}") {
        // The overrides are pasted in as they are and must be a JSON object; with the default the
        // text is {"extends": "Services", "overrides": {}}.
        engine.Build(fmt::format(R"({{"extends": "Services", "overrides": {}}})", a_overrides));
        EXPECT_TRUE(engine.AdvanceUntil(Orvane::AdsManager::Ready, 1));
        // A few more frames, so that events sent just after the manager is ready still count as
        // part of the start.
        engine.Advance(0.1);
        return TakeEvents();
    }

    std::vector<std::string> TakeEvents() { return std::exchange(product->calls, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(engine.Errors(), {}); }

    /// Taps where the object of that name is, whether it is active or not.
    void TapOn(std::string_view a_name) {
        for (const auto& root : Engine::Scenes::Roots()) {
            if (const Engine::SceneObject* found = root->Find(a_name)) {
                // The first match ends the search, so a name that occurs twice is tapped in the
                // earlier root.
                return engine.Tap(Engine::Camera::MainView().ToScreen(found->Position()));
            }
        }
        ADD_FAILURE() << "There is no " << a_name;
    }

    // Declared first, so the engine exists before the SDKs are installed and outlives the other
    // members.
    TestEngine engine;
    ScriptedMediation& sdk = ScriptedMediation::Install();
    std::shared_ptr<RecordingProductAnalytics> product = std::make_shared<RecordingProductAnalytics>();
};

}  // namespace Testing
