/*
 * Builds small hierarchies and checks the back to front order in which their drawables are
 * collected, along with the clip, alpha and touch state that each entry inherits. Most tests give
 * the drawables names of one letter, so that BackToFront can join them into a string, then change
 * the hierarchy or a setting and compare again. No frame is stepped between a change and its
 * check, so the order has to be up to date at the next Collect.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawOrder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

/// A drawable that changes its sort key without a word, as a setter that forgot to reorder would.
class Unsorted final : public Drawable {
public:
    int order = 0;

    SortKey GetSortKey(SortKey a_inherited) const override { return {a_inherited.layer, order}; }
    void Draw(DrawContext&) override {}
};

std::string BackToFront() {
    std::string names;
    for (const DrawEntry& entry : DrawOrder::Collect()) names += entry.node->Object().Name();
    return names;
}

TEST(DrawOrder, GoesByLayerThenOrderThenHierarchyAndLeavesOutWhatIsOff) {
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [
        {"name": "f", "SpriteRenderer": {"sortingLayer": "UI", "order": -50}},
        {"name": "e", "SpriteRenderer": {"order": 7}},
        {"name": "c", "SpriteRenderer": {}, "children": [{"name": "b", "SpriteRenderer": {"order": -1}}]},
        {"name": "d", "SpriteRenderer": {}},
        {"name": "a", "SpriteRenderer": {"sortingLayer": "Background", "order": 99}},
        {"name": "x", "SpriteRenderer": {"enabled": false}},
        {"active": false, "children": [{"name": "y", "SpriteRenderer": {}}]}]})");
    // Layers come first, so "a" with order 99 in the Background lies behind "f" with -50 in the
    // UI. "b" has order -1 and goes behind its own parent, while "c" and "d" tie at 0 and follow
    // the hierarchy.
    EXPECT_EQ(BackToFront(), "abcdef");

    root.Find("c")->SetAsLastSibling();
    EXPECT_EQ(BackToFront(), "abdcef");
    root.Find("e")->Get<SpriteRenderer>()->SetSortingOrder(-100);
    EXPECT_EQ(BackToFront(), "aebdcf");
}

TEST(DrawOrder, StopsADebugBuildWhereTheKeptOrderDiffersFromAFreshSort) {
#ifdef NDEBUG
    GTEST_SKIP() << "only the debug builds check the kept order";
#else
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [{"name": "a", "SpriteRenderer": {}}, {"name": "b"}]})");
    Unsorted& b = root.Find("b")->Add<Unsorted>();
    EXPECT_EQ(BackToFront(), "ab");
    // Nothing is told of this change, so the kept order is still "ab" while a fresh sort gives
    // "ba"; they differ at place 0.
    b.order = -1;
    EXPECT_DEATH(BackToFront(),
                 "at its place 0 of 2: the kept order has \"[^\"]*/a\" \\(SpriteRenderer\\) where a fresh "
                 "sort puts \"[^\"]*/b\" \\(Unsorted\\)");
#endif
}

TEST(DrawOrder, FollowsEveryChangeOfTheHierarchyAtOnce) {
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [
        {"name": "a", "SpriteRenderer": {}}, {"name": "b", "SpriteRenderer": {}}, {"name": "c"},
        {"name": "d", "active": false, "SpriteRenderer": {}}]})");
    EXPECT_EQ(BackToFront(), "ab");

    root.Find("c")->Add<SpriteRenderer>();
    EXPECT_EQ(BackToFront(), "abc");
    root.Find("d")->SetActive(true);
    EXPECT_EQ(BackToFront(), "abcd");
    root.Find("a")->SetParent(root.Find("c"), EKeep::LocalPose);
    // "a" now follows its new parent "c" and comes before "d", the next sibling. Destroying "c"
    // further down takes "a" along.
    EXPECT_EQ(BackToFront(), "bcad");
    root.Find("b")->Clone(&root);
    EXPECT_EQ(BackToFront(), "bcadb");
    root.Find("c")->DestroyNow();
    EXPECT_EQ(BackToFront(), "bdb");
}

TEST(DrawOrder, AGroupKeepsItsPartsTogetherOnlyWhileEnabled) {
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [
        {"name": "Held", "SortingGroup": {"order": 10}, "children": [
            {"name": "H", "SpriteRenderer": {"order": 30}},
            {"SortingGroup": {"order": 5}, "children": [
                {"name": "G", "SpriteRenderer": {"order": 99}}, {"name": "F", "SpriteRenderer": {"order": -99}}]},
            {"name": "B", "SpriteRenderer": {"order": 1}}]},
        {"name": "a", "SpriteRenderer": {"order": 2}},
        {"name": "b", "SpriteRenderer": {"order": 10}},
        {"name": "c", "SpriteRenderer": {"order": 20}}]})");
    // A group sorts its parts among themselves and stands outside with its own order. Inside Held
    // that gives B (1), the inner group (5) with F and G, then H (30). Held itself ties with "b"
    // at 10 and goes first by hierarchy.
    EXPECT_EQ(BackToFront(), "aBFGHbc");

    root.Find("Held")->Get<SortingGroup>()->SetEnabled(false);
    // The parts of Held now compete with the outside by their own orders: B 1, a 2, the inner
    // group 5, b 10, c 20, H 30. The inner group is still enabled and keeps F and G together.
    EXPECT_EQ(BackToFront(), "BaFGbcH");
}

TEST(DrawOrder, WhatIsUnderACanvasSortsAsItUntilANestedCanvasLiftsIt) {
    TestEngine engine;
    SceneObject& root = engine.Build(R"({"children": [
        {"Canvas": {"screen": true, "sortingLayer": "UI"}, "children": [
            {"name": "b", "Image": {}},
            {"name": "Flying", "Canvas": {}, "children": [{"name": "X", "Image": {}}]},
            {"name": "c", "ParticleSystem": {}},
            {"name": "d", "Image": {}}]},
        {"name": "a", "SpriteRenderer": {"order": 500}}]})");
    // The order of 500 does not lift "a" out of its lower layer. Flying sets no layer or order, so
    // X keeps its place in the hierarchy between "b" and "c".
    EXPECT_EQ(BackToFront(), "abXcd");

    root.Find("Flying")->Get<Canvas>()->SetSortingLayer("Overlay");
    EXPECT_EQ(BackToFront(), "abcdX");
}

TEST(DrawOrder, NestedGroupsAndClipsAddUp) {
    TestEngine engine;
    SceneObject& outer = engine.Build(
        R"({"rect": {"size": [10, 10]}, "RectClip": {}, "CanvasGroup": {"alpha": 0.5, "blocksTouches": false},
        "children": [{"rect": {"position": [8, 0], "size": [10, 4]}, "RectClip": {}, "CanvasGroup": {"alpha": 0.5},
                      "children": [{"Image": {}}, {"Canvas": {"order": 1}, "Image": {}}]}]})");

    const std::span<const DrawEntry> entries = DrawOrder::Collect();
    ASSERT_EQ(entries.size(), 2u);
    // The outer clip spans x from -5 to 5, the inner one x from 3 to 13 and y from -2 to 2; what
    // they share remains. The alphas multiply, 0.5 * 0.5.
    EXPECT_EQ(entries[0].state.clip, (Rect{{3, -2}, {5, 2}}));
    EXPECT_EQ(entries[0].state.alpha, 0.25f);
    EXPECT_FALSE(entries[0].state.blocksTouches);
    EXPECT_TRUE(entries[0].state.interactable);
    // A nested canvas leaves the clips around it behind, but still takes on the alpha of the
    // groups, as the last checks show.
    EXPECT_EQ(entries[1].state.clip, DrawState::kNoClip);

    // The order stays as it was sorted, and the states follow what hands them down.
    outer.Get<CanvasGroup>()->SetAlpha(1);
    outer.SetAnchoredPosition({2, 0});
    const std::span<const DrawEntry> moved = DrawOrder::Collect();
    // Both clips move right by 2, to -3 to 7 and 5 to 15, which leaves 5 to 7.
    EXPECT_EQ(moved[0].state.clip, (Rect{{5, -2}, {7, 2}}));
    EXPECT_EQ(moved[0].state.alpha, 0.5f);
    EXPECT_EQ(moved[1].state.alpha, 0.5f);
    EXPECT_EQ(moved[1].state.clip, DrawState::kNoClip);
}

}  // namespace
}  // namespace Testing
