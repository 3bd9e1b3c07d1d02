/*
 * Gives toolkit tests an engine without asset folders, plus helpers that build objects from JSON,
 * supply files and tap on objects. The constructor writes an empty project itself, and TearDown
 * checks the error list after the test body.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace Tavrik {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// An engine without any of the game's assets. A test fails on an error that it has not taken.
class ToolkitTest : public testing::Test {
protected:
    ToolkitTest() { m_engine.WriteAsset("Project.json", R"({"scenes": []})"); }
    void TearDown() override { EXPECT_THAT(m_engine.Errors(), IsEmpty()); }

    // Empties the list as well, so errors taken here do not fail TearDown.
    std::vector<std::string> TakeErrors() { return std::exchange(m_engine.Errors(), {}); }

    void WriteTemplate(std::string_view a_name, std::string_view a_json) {
        m_engine.WriteAsset(fmt::format("Templates/{}.json", a_name), a_json);
    }

    template <class T>
    T& Build(std::string_view a_json, Engine::SceneObject* a_parent = nullptr) {
        // The JSON has to contain a T, since the result of Get is dereferenced at once.
        return *m_engine.Build(a_json, a_parent).Get<T>();
    }

    /// A camera and a canvas that covers its view.
    Engine::SceneObject& BuildScreen() {
        m_engine.Build(R"({"position": [0, 0, -10], "Camera": {}})");
        return m_engine.Build(R"({"name": "Screen", "Canvas": {"screen": true}})");
    }

    static Engine::Vec2 ScreenPointOf(const Engine::SceneObject& a_object) {
        // Needs a main camera, such as the one BuildScreen makes.
        return Engine::Camera::Main()->WorldToScreen(a_object.Position());
    }

    void Tap(const Engine::SceneObject& a_object) { m_engine.Tap(ScreenPointOf(a_object)); }

    Testing::TestEngine m_engine{{}, WithoutAssets()};
    // Declared after the engine and therefore destroyed before it.
    Engine::Tracked m_listener;  ///< Owns the test's subscriptions.

private:
    static Engine::ApplicationSettings WithoutAssets() {
        Engine::ApplicationSettings settings = Testing::TestEngine::DefaultSettings();
        settings.assetFolders.clear();
        return settings;
    }
};

}  // namespace Tavrik
