#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"
#include "tests/support/TestEngine.h"

namespace Testing {

inline constexpr Engine::Pixel kBlack{0, 0, 0, 255};
inline constexpr Engine::Pixel kWhite{255, 255, 255, 255};
inline constexpr Engine::Pixel kRed{255, 0, 0, 255};
inline constexpr Engine::Pixel kGreen{0, 255, 0, 255};
inline constexpr Engine::Pixel kBlue{0, 0, 255, 255};

/// Drivers round differently.
MATCHER_P(LooksLike, expected, "") {
    return std::ranges::equal(arg, expected, [](int a_one, int a_other) { return std::abs(a_one - a_other) <= 3; });
}

/// The real renderer off screen, on black, where a world unit is a pixel and the origin is in the middle.
class DrawingFixture : public ::testing::Test {
protected:
    using Painter = std::function<Engine::Pixel(Engine::IVec2 a_fromBottomLeft)>;

    explicit DrawingFixture(Engine::IVec2 a_screen = {540, 960})
        : m_engine{{.screenSize = a_screen, .draw = true}, Settings()} {
        m_engine.Build(fmt::format(R"({{"Camera": {{"width": {}}}}})", a_screen.x));
    }
    void TearDown() override { EXPECT_THAT(m_engine.Errors(), ::testing::IsEmpty()); }

    static Painter Plain(Engine::Pixel a_color) {
        return [a_color](Engine::IVec2) { return a_color; };
    }

    Engine::Sprite::Mip PaintMip(Engine::IVec2 a_size, const Painter& a_painter) {
        Engine::Bitmap bitmap{a_size, {}};
        for (int y = a_size.y - 1; y >= 0; --y) {
            for (int x = 0; x < a_size.x; ++x) bitmap.pixels.push_back(a_painter({x, y}));
        }
        Engine::Sprite::Mip mip;
        mip.file = fmt::format("{}.png", m_mipsPainted++);
        mip.size = a_size;
        std::filesystem::create_directories(m_art.Path() / "Sprites");
        m_engine.Platform().GetDisplay()->SavePng(bitmap, m_art.Path() / "Sprites" / mip.file);
        return mip;
    }

    /// One pixel of it is one world unit.
    Engine::Sprite& PaintSprite(Engine::IVec2 a_size, const Painter& a_painter) {
        Engine::Sprite& sprite = m_sprites.emplace_back();
        sprite.size = a_size;
        sprite.pixelsPerUnit = 1;
        sprite.mips = {PaintMip(a_size, a_painter)};
        return sprite;
    }

    /// Builds the objects, and gives the sprite to everything in them that can show one.
    Engine::SceneObject& Show(const Engine::Sprite& a_sprite, std::string_view a_json) {
        Engine::SceneObject& object = m_engine.Build(a_json);
        std::vector<Engine::SpriteHolder*> holders;
        object.CollectInChildren(holders, Engine::EInclude::Inactive);
        for (Engine::SpriteHolder* holder : holders) holder->SetSprite(&a_sprite);
        return object;
    }

    void Draw() { m_picture = Engine::Renderer::Capture().value(); }

    /// The pixel of the last picture that lies to the right of and above a world point.
    Engine::Pixel At(int a_x, int a_y) const {
        const Engine::IVec2 size = m_picture.size;
        return m_picture.pixels.at((size.y / 2 - 1 - a_y) * size.x + size.x / 2 + a_x);
    }

    Engine::ApplicationSettings Settings() const {
        Engine::ApplicationSettings settings = TestEngine::DefaultSettings();
        settings.assetFolders.insert(settings.assetFolders.begin(), m_art.Path());
        return settings;
    }

    TemporaryFolder m_art;
    int m_mipsPainted = 0;
    std::deque<Engine::Sprite> m_sprites;
    TestEngine m_engine;
    Engine::Bitmap m_picture;
};

}  // namespace Testing
