/*
 * Fills a row from a Standing or, for the podium, from a fixed table, and plays two moves: the
 * slide at the entrance and the climb of the player's row after a win. m_place and m_points hold
 * the real standing, while ShowPlace and ShowPoints change only the labels. The climb relies on
 * this to show earlier numbers and then return to the real ones, so Init must have run on the rows
 * before it.
 */
#include "game/Scripts/UI/LobbyUI/UIPlayerView.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

struct Champion {
    const char* name;
    const char* country;
    int points;
};

// Highest first, since InitTop uses the podium step as the index.
constexpr std::array kChampions{Champion{"LotusLinh", "VN", 9540}, Champion{"SteppeFox", "KZ", 9440},
                                Champion{"Yasmine", "TN", 8325}};
constexpr int kMedalCount = 3;
constexpr int kMostPointsShown = 9'999'999;

constexpr float kSlideStartX = -500;
constexpr float kSlideSeconds = 0.2f;

constexpr Vec3 kHeldPosition{450, -397, 0};
constexpr float kHoldSeconds = 1;
constexpr float kClimbSeconds = 0.5f;
// The landing row swells in height only: any wider, the board's clip would cut its place and points.
constexpr Vec3 kLandingPunch{0, 0.2f, 0};
constexpr float kLandingSeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(UIPlayerView);

void UIPlayerView::Init(const LeaderboardRules::Standing& a_standing) {
    const UserData& player = TheGameMode::I().GetUser().GetUserData();
    // Turned off before the name is set, so that markup in a nickname shows as plain characters.
    m_playerName->SetRichText(false);
    m_playerName->SetText(a_standing.isYou ? player.playerName : a_standing.name);
    m_points = a_standing.points;
    ShowPoints(a_standing.points);
    UpdatePlaceVisual(a_standing.place, a_standing.isYou);

    const std::string& country = a_standing.isYou ? player.picture : a_standing.country;
    if (!country.empty()) QuelborStatics::LoadPickupIcon(m_profilePic, country);
}

void UIPlayerView::UpdatePlaceVisual(int a_place, bool a_isYou) {
    m_place = a_place;
    ShowPlace(a_place);
    // A medal goes before the player's own background: place 2 takes m_colors[2] for anyone, while
    // at place 7 the player takes the last sprite and a rival only a colour.
    if (a_place < kMedalCount) {
        m_background->SetSprite(m_colors[a_place]);
    } else if (a_isYou) {
        m_background->SetSprite(m_colors.back());
    } else {
        m_background->SetColor(Color{});
    }
}

void UIPlayerView::InitTop(int a_i) {
    const Champion champion = QuelborStatics::GetSafeOrLast(kChampions, a_i);
    m_playerName->SetText(champion.name);
    QuelborStatics::LoadPickupIcon(m_profilePic, champion.country);
    ShowPoints(champion.points);
}

void UIPlayerView::SlideIn(float a_delay) {
    // Ends a slide still running from an earlier enable, which would work against the new one.
    Tween::Kill(*innerPart);
    innerPart->SetActive(false);
    innerPart->SetAnchoredPosition({kSlideStartX, 0});
    Tween::MoveAnchored(*innerPart, Vec2{0}, kSlideSeconds).Delay(a_delay).OnStart([this] {
        innerPart->SetActive(true);
    });
}

Task<> UIPlayerView::Animate(Item a_xpItem, int a_myPlace, int a_myPoints, int a_week, Ref<ScrollView> a_scrollRect,
                             std::vector<Ref<UIPlayerView>> a_otherRows) {
    const Ref<CanvasGroup> list = a_scrollRect->Object().Get<CanvasGroup>();
    // Locked until the climb completes, so that the player cannot scroll against it.
    list->SetInteractable(false);
    const int earlierPoints = a_myPoints - a_xpItem.amount;
    // The rows below with more points than the player had stood above the player, one place higher than now.
    std::vector<Ref<UIPlayerView>> passed;
    bool passesAll = true;
    for (const Ref<UIPlayerView>& row : a_otherRows) {
        // Leaves out the rows above and the player's own row, whose place equals a_myPlace.
        if (!row || row->m_place <= a_myPlace) continue;
        // With 1250 points now and 100 from the level, a lower row at 1200 was ahead of the
        // earlier 1150 and has been passed; one at exactly 1150 was not ahead, as a tie goes to
        // the player.
        if (row->m_points > earlierPoints) {
            passed.push_back(row);
        } else {
            passesAll = false;
        }
    }
    int earlierPlace = a_myPlace + static_cast<int>(passed.size());
    // Beyond the last row the week's table tells the place.
    if (passesAll) earlierPlace = std::max(earlierPlace, LeaderboardRules::PlaceFor(earlierPoints, a_week));
    ShowPlace(earlierPlace);
    ShowPoints(earlierPoints);
    for (const Ref<UIPlayerView>& row : passed) row->ShowPlace(row->m_place - 1);

    // Read before the row leaves the list, so that it can return to the same slot.
    const int index = Object().SiblingIndex();
    // Under the content's parent the row holds still while the content scrolls.
    Object().SetParent(a_scrollRect->Content().Parent(), EKeep::LocalPose);
    Object().SetLocalPosition(kHeldPosition);
    a_scrollRect->SetVerticalPosition(0);
    co_await Wait(kHoldSeconds);

    // The middle of the list, unless the player is among the first ten and so has a row elsewhere.
    const float stop = 1 - static_cast<float>(index) / LeaderboardRules::kRowCount;
    // Index 5 of 10 stops at 0.5, index 0 at 1. The callback captures by copy, because the
    // coroutine ends before the tween does and takes its locals with it.
    Tween::Property(*a_scrollRect, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, stop, kClimbSeconds)
        .OnComplete([=, this] {
            Object().SetParent(&a_scrollRect->Content(), EKeep::LocalPose);
            Object().SetSiblingIndex(index);
            ShowPlace(a_myPlace);
            ShowPoints(a_myPoints);
            for (const Ref<UIPlayerView>& row : passed) {
                if (row) row->ShowPlace(row->m_place);
            }
            // A punch cut off midway would leave the part stretched, so its scale is put back to 1
            // before the next one.
            Tween::Kill(*innerPart);
            innerPart->SetLocalScale(Vec3{1});
            Tween::PunchScale(*innerPart, kLandingPunch, kLandingSeconds, 1, 1).Ease(EEase::InOutSine);
            list->SetInteractable(true);
        });
}

void UIPlayerView::Describe(Fields& a_fields) {
    a_fields.Optional("m_colors", m_colors);
    a_fields.Optional("m_background", m_background);
    a_fields.Required("m_profilePic", m_profilePic);
    a_fields.Optional("innerPart", innerPart);
    a_fields.Required("m_playerName", m_playerName);
    a_fields.Optional("m_placeText", m_placeText);
    a_fields.Required("m_xpText", m_xpText);
}

void UIPlayerView::ShowPlace(int a_place) {
    m_placeText->SetText(fmt::format("{}.", a_place + 1));
}

void UIPlayerView::ShowPoints(int a_points) {
    // Limits only the label: -20 shows as 0, while m_points keeps the value that the climb
    // compares.
    m_xpText->SetText(std::to_string(std::clamp(a_points, 0, kMostPointsShown)));
}

}  // namespace Quelbor
