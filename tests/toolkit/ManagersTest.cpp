/*
 * Checks how singleton managers are made, registered and removed, how Configs is loaded on demand,
 * and how a ticking coroutine keeps time. Two small helper classes record what the toolkit calls
 * on them. The tests drive the engine by hand with Step and Advance, so each expectation holds at
 * a known point between frames.
 */
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Configs.h"
#include "toolkit/Scripts/Utils/WithTickingCoroutine.h"

namespace Tavrik {
namespace {

using namespace Engine;

class SceneManager final : public AManager<SceneManager> {
public:
    // Starts as true, so a false can only mean that Init ran while Exist() still said no.
    bool existedInInit = true;

private:
    void Init() override { existedInInit = Exist(); }
};

class Ticker final : public WithTickingCoroutine {
public:
    using WithTickingCoroutine::ToggleTickCoroutine;

    int ticks = 0;

private:
    void TickRoutine() override { ++ticks; }
};

Task<> LoadConfigs(std::string a_address, std::optional<bool>* o_loaded) {
    *o_loaded = co_await Configs::Load(a_address);
}

using ManagersTest = ToolkitTest;

TEST_F(ManagersTest, AManagerIsMadeOnDemandAndInitialisedBeforeItIsRegistered) {
    int completed = 0;
    SceneManager::e_onInitComplete().Subscribe(m_listener, [&] { ++completed; });
    EXPECT_FALSE(SceneManager::Exist());
    EXPECT_EQ(SceneManager::I().Object().Name(), "SceneManager");
    EXPECT_FALSE(SceneManager::I().existedInInit);
    EXPECT_EQ(completed, 1);

    const Ref<SceneManager> first = SceneManager::I();
    // Destroy unregisters the manager at once, but the object lives on until the next step, so the
    // reference turns false only after Step.
    SceneManager::Destroy(false);
    EXPECT_FALSE(SceneManager::Exist());
    EXPECT_TRUE(first);
    m_engine.Step();
    EXPECT_FALSE(first);
}

TEST_F(ManagersTest, AKeptManagerOutlivesASceneLoadAndTheScenesOwnCopyIsRemoved) {
    m_engine.WriteAsset("Project.json", R"({"scenes": ["Boot"]})");
    m_engine.WriteAsset("Scenes/Boot.json", R"({"children": [{"name": "Copy", "Configs": {}}]})");
    m_engine.Restart();
    const Ref<Configs> kept = Configs::I();
    // Unlike Configs, this manager does not survive the load.
    SceneManager::I();

    Scenes::Load(0);
    m_engine.Advance(0.1);

    EXPECT_THAT(TakeErrors(), ElementsAre("Two singletons at a time!"));
    EXPECT_THAT(Scenes::FindAll<Configs>(), ElementsAre(kept.Get()));
    EXPECT_FALSE(SceneManager::Exist());
}

TEST_F(ManagersTest, ConfigurationIsLoadedOnlyWhenItIsMissing) {
    WriteTemplate("Configs", R"({"Configs": {}})");
    std::optional<bool> loaded;
    // The missing address comes first: once Configs exists, Load answers true whatever the
    // address, and without a frame passing, as the last call shows.
    for (const bool there : {false, true}) {
        SceneManager::I().StartTask(LoadConfigs(there ? "Configs" : "Missing", &loaded));
        m_engine.Advance(0.1);
        EXPECT_EQ(loaded, there);
        EXPECT_EQ(Configs::Exist(), there);
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    loaded.reset();
    SceneManager::I().StartTask(LoadConfigs("Missing", &loaded));
    EXPECT_EQ(loaded, true);
}

TEST_F(ManagersTest, TicksFollowGameTimeAndASecondStartChangesNothing) {
    auto& ticker = SceneObject::Create("Ticker").Add<Ticker>();
    ticker.ToggleTickCoroutine(false);
    ticker.ToggleTickCoroutine(true);
    ticker.TickDeltaTimeInSec = 0.1f;
    ticker.ToggleTickCoroutine(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Coroutine is already running!"));
    EXPECT_EQ(ticker.ticks, 0);

    // Three ticks fit 0, 1 and 2 s; the 0.1 set after the start is not used yet, or there would be
    // many more.
    m_engine.Advance(2.5);
    EXPECT_EQ(ticker.ticks, 3);
    Time::SetScale(0);
    m_engine.Advance(2);
    EXPECT_EQ(ticker.ticks, 3);

    Time::SetScale(1);
    ticker.ToggleTickCoroutine(false);
    ticker.ToggleTickCoroutine(true, 1);
    // The restart waits its 1 s and then uses the 0.1 s interval: ticks at 1.0, 1.1 and 1.2 s take
    // the count from 3 to 6.
    m_engine.Advance(1.25);
    EXPECT_EQ(ticker.ticks, 6);
}

}  // namespace
}  // namespace Tavrik
