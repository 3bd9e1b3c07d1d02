#pragma once

#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/platform/sdl/SdlHandles.h"

namespace Engine {

/// Where the picture lies in a window, in pixels from the window's top left corner. The rest is bars.
struct PictureArea {
    IVec2 topLeft{0};
    IVec2 size{0};

    /// The largest centred area between the screen's widest and tallest shapes.
    static PictureArea Within(IVec2 a_windowPixels, const ScreenSettings& a_screen);
};

/// A window, on the desktop or off screen, and its renderer.
class SdlDisplay final : public Display {
public:
    /// A window on the desktop, which shows once it is told the screen's shapes. Without a desktop: none, and one
    /// error.
    static std::unique_ptr<SdlDisplay> CreateOnDesktop(const std::string& a_title, const std::filesystem::path& a_icon);
    /// Needs no desktop and has no bars. On failure: none, and one error.
    static std::unique_ptr<SdlDisplay> CreateOffscreen(IVec2 a_size);

    /// Opens a window on the desktop at the preferred height, or as high as fits, and paints it with the bars' colour.
    void UseScreen(const ScreenSettings& a_screen);
    void ResizeOffscreen(IVec2 a_size);
    void SetVSync(bool a_on);

    /// Takes note of the window's new size.
    void OnResized();
    /// In the desktop's units, which on a dense screen are larger than pixels.
    IVec2 WindowSize() const;
    IVec2 PictureSize() const { return m_picture.size; }
    /// From shares of the window's width and height, counted from its top left corner, to a screen point, and back.
    Vec2 WindowToScreen(Vec2 a_shares) const;
    Vec2 ScreenToWindow(Vec2 a_point) const;

    TextureId CreateTexture(IVec2 a_size) override;
    void DestroyTexture(TextureId a_texture) override;
    void UpdateTexture(TextureId a_texture, IVec2 a_topLeft, const Bitmap& a_bitmap) override;
    void BeginFrame(Color a_background) override;
    void DrawTriangles(TextureId a_texture, std::span<const Vertex> a_vertices,
                       std::span<const int> a_indices) override;
    Bitmap ReadPixels() override;
    void Present() override;
    std::optional<Bitmap> LoadPng(const std::filesystem::path& a_file) override;
    bool SavePng(const Bitmap& a_bitmap, const std::filesystem::path& a_file) override;

private:
    SdlDisplay();
    bool OpenWindow(const std::string& a_title, IVec2 a_size, std::uint32_t a_flags);

    SdlSubsystem m_video;
    SdlPtr<SDL_Window> m_window;
    SdlPtr<SDL_Renderer> m_renderer;
    bool m_offscreen = false;
    SdlPtr<SDL_Texture> m_offscreenTarget;
    std::vector<SdlPtr<SDL_Texture>> m_textures;  ///< By id.
    IVec2 m_windowPixels{0};
    PictureArea m_picture;
    ScreenSettings m_screen;
    bool m_shown = false;
};

}  // namespace Engine
