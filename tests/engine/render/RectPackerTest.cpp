/*
 * Fills a square page with rectangles of random size and checks that the places handed out stay
 * apart, lie within the page and cover most of it, also after half of them were given back. The
 * dice have a fixed seed, so each run sees the same sizes. A second test takes places at known
 * corners and lets the packer find the one gap that is left.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/detail/RectPacker.h"

namespace Testing {
namespace {

using namespace Engine;

struct Place {
    IVec2 corner;
    IVec2 size;

    // The comparisons are strict, so places that only share an edge do not overlap: one from 0 to
    // 10 and one from 10 to 20 are apart.
    bool Overlaps(const Place& a_other) const {
        return glm::all(glm::lessThan(corner, a_other.corner + a_other.size)) &&
               glm::all(glm::lessThan(a_other.corner, corner + size));
    }
};

constexpr int kSide = 512;

/// Pictures and glyphs of many sizes, until the page has no room for one.
std::vector<Place> Fill(RectPacker& o_packer, std::mt19937& o_dice) {
    std::uniform_int_distribution<int> side{3, 90};
    std::vector<Place> places;
    // Misses add up over the whole run, not in a row, because a smaller size may still fit after a
    // large one was refused.
    for (int misses = 0; misses < 20;) {
        const IVec2 size{side(o_dice), side(o_dice)};
        if (const std::optional<IVec2> corner = o_packer.Take(size)) {
            places.push_back({*corner, size});
        } else {
            ++misses;
        }
    }
    return places;
}

// An ASSERT ends only this helper, not the test that called it.
void ExpectApartWithinThePage(const std::vector<Place>& a_places) {
    for (std::size_t i = 0; i < a_places.size(); ++i) {
        const Place& place = a_places[i];
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(place.corner, IVec2{0})) &&
                    glm::all(glm::lessThanEqual(place.corner + place.size, IVec2{kSide})))
            << i;
        for (std::size_t j = 0; j < i; ++j) ASSERT_FALSE(place.Overlaps(a_places[j])) << i << " and " << j;
    }
}

int Area(const std::vector<Place>& a_places) {
    int area = 0;
    for (const Place& place : a_places) area += place.size.x * place.size.y;
    return area;
}

TEST(RectPacker, PlacesNeverOverlapAndFillMostOfThePageAlsoAfterRoomIsGivenBack) {
    std::mt19937 dice{7};
    RectPacker packer{IVec2{kSide}};
    std::vector<Place> places = Fill(packer, dice);
    ExpectApartWithinThePage(places);
    // Multiplied before it is divided, so the integers keep the share: at least 209715 of 262144
    // pixels.
    EXPECT_GT(Area(places), kSide * kSide * 8 / 10);

    // Every other place given back, in pieces; the packer takes them again without overlapping what stays.
    std::vector<Place> kept;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i % 2 == 0) {
            packer.GiveBack(places[i].corner, places[i].size);
        } else {
            kept.push_back(places[i]);
        }
    }
    const std::vector<Place> more = Fill(packer, dice);
    kept.insert(kept.end(), more.begin(), more.end());
    ExpectApartWithinThePage(kept);
    EXPECT_GT(Area(kept), kSide * kSide * 7 / 10);
}

TEST(RectPacker, APlaceKnownToBeFreeIsTakenWhereItIs) {
    RectPacker packer{IVec2{kSide}};
    packer.Take(IVec2{0}, IVec2{kSide, kSide / 2});
    packer.Take(IVec2{kSide / 2, kSide / 2}, IVec2{kSide / 2});
    // The upper half and one quarter are taken, so the quarter at (0, 256) is the only room; once
    // it is gone not even one pixel fits.
    EXPECT_EQ(packer.Take(IVec2{kSide / 2}), (IVec2{0, kSide / 2}));
    EXPECT_EQ(packer.Take(IVec2{1}), std::nullopt);
}

}  // namespace
}  // namespace Testing
