/*
 * Checks the object pool from hand-out to return: its three resize policies, lifetimes, effects,
 * and the handling of misuse. Get hands out an active copy, and CustomDestroy parks it under the
 * pool again or, for an object without a pool, destroys it. Templates A and B supply the copies,
 * and a diary component on A records the pool's hooks. Much of the suite guards one rule, that a
 * reused copy carries nothing over from its last use.
 */
#include "engine/ui/Image.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Lifetime.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"
#include "toolkit/Scripts/General/ObjectPool/IPoolObject.h"
#include "toolkit/Scripts/General/ObjectPool/TheObjectPool.h"
#include "toolkit/Scripts/Utils/Helpers/Visuals.h"

namespace Tavrik {
namespace {

using namespace Engine;

using ExtensionMethods::CustomDestroy;

// Writes down each hook in order, so a test can tell a missed or doubled call from the text alone.
class PoolDiary final : public Component, public IPoolObject {
public:
    std::string entries;

private:
    void PoolBeginPlay() override { entries += "begin "; }
    void PoolEndPlay() override { entries += "end "; }
};

// Lets template A name this component in its JSON.
ENGINE_COMPONENT(PoolDiary);

class ObjectPoolTest : public ToolkitTest {
protected:
    ObjectPoolTest() {
        BuildScreen();
        WriteTemplate("A", R"({"PoolObject": {}, "PoolDiary": {}, "children": [{"name": "Icon", "Image": {}}]})");
        WriteTemplate("B", R"({"PoolObject": {"lifetime": 1}})");
    }

    // The prefab list is pasted into the JSON as it is, so callers pass names already in quotes
    // and parted by commas. Doubled braces stand for single ones in the format string.
    void BuildPool(std::string_view a_prefabs, int a_size, std::string_view a_resize) {
        m_engine.Build(fmt::format(R"({{"name": "Pools", "TheObjectPool": {{"m_pools": [
            {{"tag": "T", "prefabs": [{}], "size": {}, "resize": "{}"}}]}}}})",
                                   a_prefabs, a_size, a_resize));
    }

    static SceneObject* Take() { return TheObjectPool::Get("T"); }
};

TEST_F(ObjectPoolTest, ALimitedPoolRunsOutAndACopyPutBackTwiceIsParkedOnce) {
    BuildPool(R"("A")", 2, "LIMIT");
    SceneObject* first = TheObjectPool::Get("T", Vec3{1, 2, 0});
    SceneObject* parking = first->Parent();
    EXPECT_NE(Take(), first);
    EXPECT_EQ(Take(), nullptr);

    // Moving the copy out from under its parking object shows that the return puts it back there.
    first->SetParent(nullptr, EKeep::WorldPose);
    CustomDestroy(first);
    CustomDestroy(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent(), parking);

    // Had the second CustomDestroy parked the copy again, both of the next calls would get it;
    // instead one gets it and the other gets null. The diary likewise holds a single end.
    EXPECT_EQ(Take(), first);
    // A hand-out without a position leaves the copy where it last was.
    EXPECT_EQ(first->Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(first->Get<PoolDiary>()->entries, "begin end begin ");
    EXPECT_EQ(Take(), nullptr);
}

TEST_F(ObjectPoolTest, AReusingPoolTakesBackTheCopyHandedOutLast) {
    BuildPool(R"("A")", 2, "REUSE");
    Take();
    m_engine.Advance(1);
    SceneObject* latest = Take();
    // With both copies in use, the pool ends the use of the newer one and begins it again, so the
    // holder of that copy loses it.
    EXPECT_EQ(Take(), latest);
    EXPECT_EQ(latest->Get<PoolDiary>()->entries, "begin end begin ");
}

TEST_F(ObjectPoolTest, AGrowingPoolGoesOnThroughItsTemplatesInTurn) {
    BuildPool(R"("A", "B")", 3, "GROW");
    std::string copies;
    for (int i = 0; i < 5; ++i) {
        const SceneObject* copy = Take();
        copies += copy->Name() + std::to_string(copy->Get<PoolObject>()->poolId);
    }
    // Ids 0 to 2 are made up front and 3 and 4 on demand. The template is the id modulo two, so
    // the turn goes on where the first filling stopped.
    EXPECT_EQ(copies, "A0B1A2B3A4");
}

TEST_F(ObjectPoolTest, NothingFromACopysLastUseActsOnItsNext) {
    m_engine.WriteAsset("Sprites/index.json",
                        R"({"Res[XP]": {"size": [8, 8], "mips": [{"file": "XP.png", "size": [8, 8]}]}})");
    BuildPool(R"("A")", 1, "LIMIT");
    SceneObject& copy = *Take();
    Image& icon = *copy.GetInChildren<Image>();
    bool called = false;
    // The tween, the delayed call and the sprite load are all still pending when the copy goes
    // back, and each would finish within the second that follows.
    Tween::Scale(icon, Vec3{5}, 0.5f);
    icon.CallLater("Late", 0.5, [&] { called = true; });
    ExtensionMethods::LoadSpriteAsync(icon, "Res[XP]");

    CustomDestroy(copy);
    // The pool holds one copy, so this is the same object as before.
    Take();
    m_engine.Advance(1);
    EXPECT_EQ(icon.Object().LocalScale(), Vec3{1});
    EXPECT_FALSE(called);
    EXPECT_EQ(icon.GetSprite(), nullptr);

    ExtensionMethods::LoadSpriteAsync(icon, "Res[XP]");
    ExtensionMethods::LoadSpriteAsync(icon, "Res[Unknown]");
    m_engine.Advance(0.1);
    // The failed later request does not take away the sprite of the earlier one.
    EXPECT_NE(icon.GetSprite(), nullptr);
}

TEST_F(ObjectPoolTest, ALifetimeCountsFromEachHandOut) {
    BuildPool(R"("B")", 1, "LIMIT");
    const Ref<SceneObject> unpooled = m_engine.Build(R"({"PoolObject": {}, "Lifetime": {"lifetime": 1}})");
    SceneObject* copy = Take();
    m_engine.Advance(0.8);
    CustomDestroy(copy);
    Take();
    m_engine.Advance(0.8);
    // 1.6 s have passed since the first hand-out but only 0.8 s since the second, so the copy
    // stays. At 1.1 s it is parked, whereas the object without a pool is destroyed.
    EXPECT_TRUE(copy->IsActive());
    EXPECT_FALSE(unpooled);
    m_engine.Advance(0.3);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(ObjectPoolTest, ALifetimeSetLaterStillCountsFromTheEnabling) {
    const Ref<SceneObject> object = m_engine.Build(R"({"Lifetime": {}})");
    m_engine.Advance(2);
    object->Get<Lifetime>()->SetLifetime(2.5f);
    // Counted from the enabling, the end is at 2.5 s: the object is there at 2.4 s and gone at 2.6
    // s. Counted from the call it would last until 4.5 s.
    m_engine.Advance(0.4);
    EXPECT_TRUE(object);
    m_engine.Advance(0.2);
    EXPECT_FALSE(object);
}

TEST_F(ObjectPoolTest, ACopyDestroyedBehindThePoolsBackIsNeverHandedOut) {
    BuildPool(R"("A")", 1, "GROW");
    SceneObject* copy = Take();
    CustomDestroy(copy);
    copy->DestroyNow();
    // The dead copy had id 0; the pool skips it and grows by a new one with id 1.
    EXPECT_EQ(Take()->Get<PoolObject>()->poolId, 1);
}

TEST_F(ObjectPoolTest, EffectsPlayOnlyOnTheScreen) {
    BuildPool(R"("A")", 1, "GROW");
    // Far above the visible area no copy is handed out, so callers must expect null.
    EXPECT_EQ(TheObjectPool::PlayVFX("T", {0, 50, 0}), nullptr);
    EXPECT_NE(TheObjectPool::PlayVFX("T", {0, 1, 0}), nullptr);
}

TEST_F(ObjectPoolTest, MistakesAreLoggedAndNeverCreateAManager) {
    EXPECT_EQ(Take(), nullptr);
    CustomDestroy(m_engine.Build(R"({"PoolObject": {"poolTag": "T"}})"));
    EXPECT_FALSE(TheObjectPool::Exist());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no TheObjectPool")));

    WriteTemplate("Unmarked", "{}");
    BuildPool(R"("Unmarked")", 1, "GROW");
    // A template without a PoolObject leaves tag T with no pool at all, hence the second error.
    EXPECT_EQ(Take(), nullptr);
    TheObjectPool::I().RuntimeAdd("A", 0, Pool::EResizePolicy::GROW);
    // The tag is already taken, so this call changes nothing: the capacity in the last error is
    // still 0, not 3.
    TheObjectPool::I().RuntimeAdd("A", 3, Pool::EResizePolicy::GROW);
    EXPECT_TRUE(TheObjectPool::Has("A"));
    // Even a growing pool gives null when it was made with size 0.
    EXPECT_EQ(TheObjectPool::Get("A"), nullptr);
    CustomDestroy(m_engine.Build(R"({"PoolObject": {"poolTag": "A", "poolId": 4}})"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[ERROR] Missing PoolObject component! T", "Pools [ERROR] Unable to Find Pool with TAG: T",
                            "[ERROR] ObjectsInUse Capacity is nit proper! PoolID: 4 Capacity: 0"));
}

TEST_F(ObjectPoolTest, ASwitchReachesOnlyCopiesInUseAndPlainObjects) {
    using namespace PoolExtensionMethods;
    BuildPool(R"("A")", 1, "LIMIT");
    SceneObject* copy = PoolInstantiate("T", {1, 2, 0}, kNoRotation);
    SceneObject* plain = &SceneObject::Create("Plain");
    for (SceneObject* object : {copy, plain}) {
        PoolSetActive(object, false);
        EXPECT_FALSE(object->IsActive());
    }
    PoolDestroy(copy);
    // The copy is parked now, and switching it on would show an object that the pool regards as
    // free.
    PoolSetActive(copy, true);
    EXPECT_FALSE(copy->IsActive());
}

}  // namespace
}  // namespace Tavrik
