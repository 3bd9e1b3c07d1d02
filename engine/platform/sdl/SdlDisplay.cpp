/*
 * Opens an SDL window with its renderer, on the desktop or off screen, draws textured triangles in
 * it, and reads and writes PNG files. A desktop window is made hidden; the first UseScreen sizes
 * and shows it, and OnResized then fits the picture between the bars. A frame runs from
 * BeginFrame, which sets the viewport to the picture, through DrawTriangles to Present, which sets
 * it back to the whole window. Screen points count the picture's pixels from its bottom left
 * corner upwards, whereas SDL counts from the top left downwards.
 */
#include "engine/platform/sdl/SdlDisplay.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <png.h>

#include "engine/core/Log.h"
#include "engine/platform/OffscreenDisplay.h"

namespace Engine {
namespace {

constexpr IVec2 kSmallestWindow{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDesktopHeight = 0.9f;
// Stands for the bytes R, G, B, A in memory order on any platform. PNG_FORMAT_RGBA has the same
// order, so bitmaps pass between SDL and libpng unchanged.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;
/// Far larger than any picture of the game: a larger one is a damaged file.
constexpr png_uint_32 kLargestPicture = 16384;

// Rows lie without gaps: a width of 180 gives 180 * 4 = 720 bytes.
int RowBytes(IVec2 a_size) {
    return a_size.x * static_cast<int>(sizeof(Pixel));
}

Bitmap BlankBitmap(IVec2 a_size) {
    // The first factor is widened, so the product is worked out in size_t: 50000 x 50000 would not
    // fit an int.
    return {a_size, std::vector<Pixel>(static_cast<std::size_t>(a_size.x) * a_size.y)};
}

void SetDrawColor(SDL_Renderer* a_renderer, Color a_color) {
    const auto byte = [](float a_share) {
        // Clamped before the cast, because a byte would wrap round: 1.2 * 255 = 306 would turn
        // into 50.
        return static_cast<Uint8>(std::lround(glm::clamp(a_share, 0.f, 1.f) * 255));
    };
    SDL_SetRenderDrawColor(a_renderer, byte(a_color.r), byte(a_color.g), byte(a_color.b), SDL_ALPHA_OPAQUE);
}

/// Without a desktop SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint also reflects the environment variable SDL_VIDEODRIVER, so a user who names such a
    // driver there is not turned away.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || *wanted == '\0');
}

/// Merely trying Wayland where it cannot be prints an error that would hide ours. The user's own choice still wins.
void SkipAbsentWayland() {
    const bool absent = !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY");
    if (absent && std::string_view(SDL_GetPlatform()) == "Linux") {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
}

IVec2 OpeningSize(const ScreenSettings& a_screen) {
    int height = a_screen.preferredHeight;
    // If SDL cannot tell the desktop's bounds, the preferred height stands as it is.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        height = std::min(height, static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktopHeight));
    }
    const IVec2 shape = a_screen.widestShape;
    // A whole multiple of the shape keeps its ratio exact. A height of 1000 with a shape of 9 x 16
    // gives 1000 / 16 = 62 and so a window of 558 x 992. The factor is at least 1, or a very low
    // height would give an empty window.
    return shape * std::max(height / shape.y, 1);
}

}  // namespace

PictureArea PictureArea::Within(IVec2 a_windowPixels, const ScreenSettings& a_screen) {
    const IVec2 widest = a_screen.widestShape;
    const IVec2 tallest = a_screen.tallestShape;
    // Holds the greatest width allowed at this height and the greatest height allowed at this
    // width. With 3 x 4 as the widest shape and 9 x 16 as the tallest, a window of 1000 x 800 has
    // the limits 600 and 1777: the picture is 600 x 800 with bars of 200 left and right. A window
    // of 450 x 1000 gets 450 x 800 with bars of 100 above and below.
    const IVec2 widestAndTallest{a_windowPixels.y * widest.x / widest.y, a_windowPixels.x * tallest.y / tallest.x};
    // At least 1 each way, so that a window without any area still yields a picture size that can
    // be divided by.
    const IVec2 size = glm::max(glm::min(a_windowPixels, widestAndTallest), 1);
    return {(a_windowPixels - size) / 2, size};
}

SdlDisplay::SdlDisplay() : m_video(SDL_INIT_VIDEO) {}

std::unique_ptr<SdlDisplay> SdlDisplay::CreateOnDesktop(const std::string& a_title,
                                                        const std::filesystem::path& a_icon) {
    // Has to come before the constructor, which starts the video subsystem and so picks the
    // driver.
    SkipAbsentWayland();
    std::unique_ptr<SdlDisplay> display{new SdlDisplay};
    // The order matters: without a video subsystem SDL names no driver, and the second check would
    // build a string_view from null.
    if (!display->m_video || FellBackOnInvisibleDriver()) {
        Log::Error("{} needs a display and found none. Start it from a graphical desktop.", a_title);
        return nullptr;
    }
    // m_screen still holds its defaults here. UseScreen sets the real shapes and the size that
    // goes with them before the window shows.
    if (!display->OpenWindow(a_title, OpeningSize(display->m_screen),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        return nullptr;
    }

    SDL_Window* window = display->m_window.get();
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    // An icon that cannot be read is no failure; the window just goes without it.
    if (std::optional<Bitmap> picture = display->LoadPng(a_icon)) {
        // The surface borrows the bitmap's pixels instead of copying them, so the bitmap has to
        // outlive it.
        const SdlPtr<SDL_Surface> icon{
            SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->size.x, picture->size.y,
                                               SDL_BITSPERPIXEL(kPixelFormat), RowBytes(picture->size), kPixelFormat)};
        if (icon) SDL_SetWindowIcon(window, icon.get());
    }
    return display;
}

void SdlDisplay::UseScreen(const ScreenSettings& a_screen) {
    m_screen = a_screen;
    // On the desktop only the first call sizes and shows the window. Later ones just store the
    // settings, which OnResized and BeginFrame read from then on.
    if (m_offscreen || m_shown) return;
    SDL_Window* window = m_window.get();
    const IVec2 size = OpeningSize(m_screen);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    m_shown = true;
    // Fills in the pixel sizes that BeginFrame needs below.
    OnResized();
    // Until it is painted, a window shows whatever the desktop leaves in it.
    BeginFrame(m_screen.barColor);
    Present();
}

std::unique_ptr<SdlDisplay> SdlDisplay::CreateOffscreen(IVec2 a_size) {
    // Set before the constructor starts the video subsystem. The override priority also beats a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal that SDL turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlDisplay> display{new SdlDisplay};
    if (!display->OpenWindow("Offscreen", a_size, 0)) return nullptr;
    display->m_offscreen = true;
    // Window and picture get the same size, which is how BeginFrame knows that there are no bars.
    display->m_windowPixels = a_size;
    display->m_picture.size = a_size;
    return display;
}

bool SdlDisplay::OpenWindow(const std::string& a_title, IVec2 a_size, std::uint32_t a_flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Asking for OpenGL at once saves the renderer from making the window a second time.
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        // The first round asks for OpenGL, the second does without. The second also runs when a
        // window was made but got no renderer, and reset then replaces that window.
        m_window.reset(SDL_CreateWindow(a_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_size.x,
                                        a_size.y, a_flags | graphics | SDL_WINDOW_HIDDEN));
        if (m_window) m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
        if (m_renderer) return true;
    }
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return false;
}

void SdlDisplay::ResizeOffscreen(IVec2 a_size) {
    // The offscreen driver cannot resize its window, so a texture takes the window's place.
    m_offscreenTarget.reset(
        SDL_CreateTexture(m_renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, a_size.x, a_size.y));
    // The target stays set, so the following frames are drawn into the texture and read from it.
    SDL_SetRenderTarget(m_renderer.get(), m_offscreenTarget.get());
    m_windowPixels = a_size;
    m_picture.size = a_size;
}

void SdlDisplay::SetVSync(bool a_on) {
    SDL_RenderSetVSync(m_renderer.get(), a_on ? 1 : 0);
}

void SdlDisplay::OnResized() {
    // Asks the renderer, not the window: on a dense screen it has more pixels than the window has
    // units.
    SDL_GetRendererOutputSize(m_renderer.get(), &m_windowPixels.x, &m_windowPixels.y);
    m_picture = PictureArea::Within(m_windowPixels, m_screen);
}

IVec2 SdlDisplay::WindowSize() const {
    IVec2 size{0};
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

Vec2 SdlDisplay::WindowToScreen(Vec2 a_shares) const {
    // With a window of 1000 x 800 and a picture of 600 x 800 at (200, 0), the shares (0.5, 0.25)
    // give the pixel (300, 200) and the screen point (300, 600). Nothing is clamped, so a place on
    // the bars lands outside the picture.
    const Vec2 pixel = a_shares * Vec2{m_windowPixels} - Vec2{m_picture.topLeft};
    return {pixel.x, static_cast<float>(m_picture.size.y) - pixel.y};
}

Vec2 SdlDisplay::ScreenToWindow(Vec2 a_point) const {
    const Vec2 pixel{a_point.x, static_cast<float>(m_picture.size.y) - a_point.y};
    // Divides by the window's pixels, which are 0 on the desktop until OnResized has run.
    return (pixel + Vec2{m_picture.topLeft}) / Vec2{m_windowPixels};
}

TextureId SdlDisplay::CreateTexture(IVec2 a_size) {
    const auto free = std::ranges::find_if(m_textures, [](const SdlPtr<SDL_Texture>& a_texture) { return !a_texture; });
    // An id is an index into m_textures, and destroyed ones are used again: with 0 to 2 given out
    // and 1 destroyed, the next is 1. It is worked out before emplace_back, which may invalidate
    // the iterator.
    const auto id = static_cast<TextureId>(free - m_textures.begin());
    if (free == m_textures.end()) m_textures.emplace_back();
    m_textures[id].reset(
        SDL_CreateTexture(m_renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, a_size.x, a_size.y));
    SDL_Texture* texture = m_textures[id].get();
    if (!texture) Log::Error("Cannot make a texture of {} x {}: {}", a_size.x, a_size.y, SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return id;
}

void SdlDisplay::DestroyTexture(TextureId a_texture) {
    // Empties the slot without removing it, as the ids behind it would shift otherwise.
    m_textures[a_texture].reset();
}

void SdlDisplay::UpdateTexture(TextureId a_texture, IVec2 a_topLeft, const Bitmap& a_bitmap) {
    const SDL_Rect area{a_topLeft.x, a_topLeft.y, a_bitmap.size.x, a_bitmap.size.y};
    SDL_UpdateTexture(m_textures[a_texture].get(), &area, a_bitmap.pixels.data(), RowBytes(a_bitmap.size));
}

void SdlDisplay::BeginFrame(Color a_background) {
    SDL_Renderer* renderer = m_renderer.get();
    const bool hasBars = m_picture.size != m_windowPixels;
    const SDL_Rect picture{m_picture.topLeft.x, m_picture.topLeft.y, m_picture.size.x, m_picture.size.y};
    SDL_RenderSetViewport(renderer, &picture);
    SetDrawColor(renderer, hasBars ? m_screen.barColor : a_background);
    // SDL clears the whole target whatever the viewport is. With bars, their colour therefore goes
    // everywhere first, and the fill below, which keeps to the viewport, paints the picture over
    // it.
    SDL_RenderClear(renderer);
    if (hasBars) {
        SetDrawColor(renderer, a_background);
        SDL_RenderFillRect(renderer, nullptr);
    }
}

void SdlDisplay::DrawTriangles(TextureId a_texture, std::span<const Vertex> a_vertices,
                               std::span<const int> a_indices) {
    // Also keeps front() below from being called on an empty span when there is nothing to draw.
    if (a_indices.empty()) return;
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = a_vertices.front();
    // SDL reads positions, colours and texture coordinates straight out of the vertices, stepping
    // by kStride, so Vertex must keep them as two floats, four bytes and two floats. Positions are
    // passed on unchanged and count from the viewport's top left corner.
    SDL_RenderGeometryRaw(m_renderer.get(), m_textures[a_texture].get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(a_vertices.size()), a_indices.data(), static_cast<int>(a_indices.size()),
                          sizeof(int));
}

Bitmap SdlDisplay::ReadPixels() {
    Bitmap bitmap = BlankBitmap(m_picture.size);
    // Belongs between BeginFrame and Present: the bitmap has the picture's size, and Present
    // widens the viewport to the window.
    SDL_RenderReadPixels(m_renderer.get(), nullptr, kPixelFormat, bitmap.pixels.data(), RowBytes(bitmap.size));
    for (Pixel& pixel : bitmap.pixels) pixel.back() = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void SdlDisplay::Present() {
    if (m_offscreen) {
        // Nothing waits for a frame that nobody sees, so unfinished ones would pile up by the hundred megabytes.
        constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(m_renderer.get(), &kOnePixel, kPixelFormat, pixel.data(), sizeof(pixel));
    }
    SDL_RenderPresent(m_renderer.get());
    // SDL squeezes finger positions into the viewport, so between frames that is the whole window.
    SDL_RenderSetViewport(m_renderer.get(), nullptr);
}

std::optional<Bitmap> SdlDisplay::LoadPng(const std::filesystem::path& a_file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, a_file.c_str())) return std::nullopt;
    // Checked before memory is set aside: at the limit the pixels take 16384 * 16384 * 4 bytes,
    // which is 1 GiB. This return has to free the image itself, whereas png_image_finish_read does
    // so even when it fails.
    if (image.width > kLargestPicture || image.height > kLargestPicture) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Makes libpng convert whatever the file holds, such as a palette or greys, to four bytes a
    // pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = BlankBitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), RowBytes(bitmap.size), nullptr)) {
        return std::nullopt;
    }
    return bitmap;
}

bool SdlDisplay::SavePng(const Bitmap& a_bitmap, const std::filesystem::path& a_file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(a_bitmap.size.x),
                    .height = static_cast<png_uint_32>(a_bitmap.size.y),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, a_file.c_str(), 0, a_bitmap.pixels.data(), RowBytes(a_bitmap.size),
                                   nullptr) != 0;
}

std::unique_ptr<Display> CreateOffscreenDisplay(IVec2 a_size) {
    return SdlDisplay::CreateOffscreen(a_size);
}

void ResizeOffscreenDisplay(Display& a_display, IVec2 a_size) {
    // The cast is not checked, so the display has to be an SdlDisplay, as CreateOffscreenDisplay
    // makes it.
    static_cast<SdlDisplay&>(a_display).ResizeOffscreen(a_size);
}

}  // namespace Engine
