#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/TestEngine.h"

namespace Testing {

/// A screen canvas with one pixel to the unit.
class CanvasFixture : public testing::Test {
protected:
    static constexpr Engine::IVec2 kScreen{1080, 1920};

    /// The screen point of a place on the canvas, counted from its middle.
    static Engine::Vec2 At(float a_x, float a_y) { return Engine::Vec2{kScreen} / 2.0f + Engine::Vec2{a_x, a_y}; }

    void TearDown() override { EXPECT_THAT(engine.Errors(), testing::IsEmpty()); }

    /// Takes the canvas's children, separated by commas.
    void Show(std::string_view a_children) {
        canvas = &engine.Build(
            fmt::format(R"({{"Canvas": {{"screen": true, "sortingLayer": "UI"}}, "children": [{}]}})", a_children));
        engine.Step();
    }

    Engine::SceneObject& Named(std::string_view a_name) {
        return *Engine::Ref<Engine::SceneObject>{canvas->Find(a_name)};
    }

    TestEngine engine{{.screenSize = kScreen}};
    Engine::SceneObject* canvas = nullptr;
};

}  // namespace Testing
