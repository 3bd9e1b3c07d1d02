/*
 * Checks when the rating prompt may open and what each answer leads to. The controller opens the
 * prompt, stores the answer and the time of a refusal, and asks the review service only after a
 * yes. The tests move the platform's clock over the delay and use a local review service that
 * counts requests and launches.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/UI/Panels/UIRateUs.h"
#include "toolkit/Scripts/Utils/RateUsController.h"

namespace Tavrik {
namespace {

using namespace Engine;

// In seconds: 3 * 24 * 60 * 60.
constexpr double kThreeDays = 259'200;

class RateUsTest : public ToolkitTest {
protected:
    RateUsTest() {
        // The buttons stand 300 apart and are 200 in size, so they do not overlap and a tap meets
        // just one.
        WriteTemplate("Prompt", R"({"rect": {"anchor": "stretch"}, "Image": {}, "UIRateUs":
            {"Background": ".", "YesButton": "Yes", "NoButton": "No", "CloseButton": "Close"}, "children": [
            {"name": "Yes", "rect": {"position": [0, 300], "size": 200}, "Button": {}},
            {"name": "No", "rect": {"size": 200}, "Button": {}},
            {"name": "Close", "rect": {"position": [0, -300], "size": 200}, "Button": {}}]})");
        // Member initialisers run before this body, so m_screen is already there to be the parent.
        m_controller = Build<RateUsController>(
            R"({"rect": {"anchor": "stretch"}, "RateUsController": {"RateUsPanelParent": ".", "UIInfoPanelRef": "Prompt"}})",
            &m_screen);
    }

    /// Whether the prompt opens.
    bool Ask() {
        m_controller->ShowRateUs();
        // Gives the prompt time to finish its entrance, so that a following tap is taken.
        m_engine.Advance(0.6);
        return Scenes::Find<UIRateUs>() != nullptr;
    }

    void Answer(std::string_view a_button) {
        Tap(*m_screen.Find(a_button));
        m_engine.Advance(0.7);
        // Inactive objects are searched too, so the prompt has to be deleted and not just hidden.
        EXPECT_EQ(Scenes::Find<UIRateUs>(EInclude::Inactive), nullptr);
    }

    SceneObject& m_screen = BuildScreen();
    Ref<RateUsController> m_controller;
    LocalReview& m_review = m_engine.Platform().GetReviewService();
};

TEST_F(RateUsTest, EachRefusalSilencesThePromptForThreeDays) {
    for (const char* button : {"No", "Close"}) {
        ASSERT_TRUE(Ask());
        Answer(button);
        EXPECT_EQ(m_controller->GetRateUsResult(), -1);
        // The five seconds leave room for the frames that Answer and Ask run before the delay
        // ends.
        m_engine.Platform().PassTime(kThreeDays - 5);
        EXPECT_FALSE(Ask());
        m_engine.Platform().PassTime(5);
    }
    EXPECT_TRUE(Ask());
    EXPECT_EQ(m_review.Requests(), 0);
}

TEST_F(RateUsTest, TheDelayIsInUtcEndsOnTheSecondAndIsOverWhenItsTimeDoesNotRead) {
    m_engine.Platform().SetTimeZone({.offset = std::chrono::hours{5}});
    m_controller->OnNoClick();
    // The local clock shows 17:00, but the stored time is in UTC.
    EXPECT_EQ(Persistence::GetEncrypted<std::string>("RateUsLastShow"), "01/15/2025 12:00:00");
    m_engine.Platform().PassTime(kThreeDays - 1);
    EXPECT_FALSE(m_controller->IsRateUsDelayElapsed());
    m_engine.Platform().PassTime(1);
    EXPECT_TRUE(m_controller->IsRateUsDelayElapsed());

    // It is now 12:00 on the 18th, so this date, if it could be read, would start a new delay. As
    // it cannot, the delay counts as over.
    Persistence::SaveEncrypted("RateUsLastShow", std::string{"18.01.2025 12:00:00"});
    EXPECT_TRUE(m_controller->IsRateUsDelayElapsed());
}

TEST_F(RateUsTest, AYesStartsTheReviewAndIsFinal) {
    m_review.SetAnswers(EReviewError::None, EReviewError::None);
    ASSERT_TRUE(Ask());
    Answer("Yes");
    EXPECT_EQ(m_review.Launches(), 1);
    m_engine.Platform().PassTime(kThreeDays * 10);
    // Thirty days is ten times the delay after a refusal; a yes has no such end.
    EXPECT_FALSE(Ask());
}

TEST_F(RateUsTest, AFailedReviewIsLoggedAndTheYesStands) {
    ASSERT_TRUE(Ask());
    // No answers were set for the review service here, so the request fails, yet the result stays
    // at 1.
    Answer("Yes");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoStore")));
    EXPECT_EQ(m_review.Launches(), 0);
    EXPECT_EQ(m_controller->GetRateUsResult(), 1);
}

}  // namespace
}  // namespace Tavrik
