#include "engine/render/Renderer.h"

#include "engine/core/Memory.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/detail/Atlas.h"
#include "engine/render/detail/Batcher.h"
#include "engine/render/detail/PictureLoader.h"

namespace Engine::Renderer {
namespace {

#ifdef NDEBUG
constexpr bool kShowsDebugLines = false;
#else
constexpr bool kShowsDebugLines = true;
#endif

constexpr int kMostPages = 4;
/// Far enough for the memory to come in time, near enough for it to be still there.
constexpr std::size_t kPrefetchAhead = 8;
/// What a screen of this many pixels draws fits in a page of the smallest side. A screen of four times as many draws
/// the next larger mips, which have four times the pixels, so its pages have twice the side, and it gets one more
/// page for each further time as many. Sides beyond this many times the smallest are more than some devices take.
constexpr float kScreenPixelsPerPage = 1'000'000;
constexpr int kLargestSideTimes = 2;

/// The frame's triangles and the atlas that they show.
class Frame {
public:
    Frame()
        : m_display(*CurrentPlatform().GetDisplay()), m_atlas(m_display, PageSideFor(CurrentPlatform().ScreenSize())) {}

    void Build() {
        // Reading files and loading a scene leave much free room in the heap, which hardly any frame would reuse.
        if (std::exchange(m_leftFreeRoom, false)) Memory::ReturnFreeRoom();
        Camera::ViewRefreshed().Raise();
        const View view = Camera::MainView();
        const Camera* camera = Camera::Main();
        m_background = camera ? camera->Background() : Color{0, 0, 0, 1};
        const std::span<const DrawEntry> entries = DrawOrder::Collect();
        m_atlas.NextFrame();

        // A window that grows past a million pixels draws larger mips, which small pages would spread over several
        // batches; one that shrinks back draws mips that small pages hold, and has no use for the memory of large ones.
        if (const int side = PageSideFor(view.screenSize); side != m_atlas.PageSide()) m_atlas.StartOver(side);

        // Filling the atlas anew makes a long frame, which nobody minds at a change of scene.
        const bool newScene = Time::SinceSceneLoad() < m_sceneAge;
        m_sceneAge = Time::SinceSceneLoad();
        if (newScene && m_atlas.IsHalfFull()) m_atlas.StartOver();
        if (newScene) m_pictures.BeginScene();

        // Painting shows which pictures are missing, and in which size.
        bool startedOver = false;
        do {
            Paint(view, entries);
        } while (m_pictures.LoadWanted() || (m_atlas.IsFull() && MakeRoom(view, startedOver)));
        m_leftFreeRoom = newScene || m_pictures.ReadFilesSinceAsked();
    }

    Display& Submit() {
        m_display.BeginFrame(m_background);
        m_batcher.Submit(m_display);
        return m_display;
    }

    Atlas& GetAtlas() { return m_atlas; }
    Statistics GetStatistics() const {
        return {m_batcher.DrawCalls(), m_batcher.VertexCount(), m_atlas.PageCount(),
                m_atlas.PixelCount(),  m_atlas.PixelsHeld(),    m_pictures.ReadAgain()};
    }

private:
    static float ScreenPixels(Vec2 a_screen) { return a_screen.x * a_screen.y; }

    static int PageSideFor(Vec2 a_screen) {
        int times = 1;
        while (times < kLargestSideTimes && ScreenPixels(a_screen) > kScreenPixelsPerPage * times * times) times *= 2;
        return Atlas::kPageSide * times;
    }

    static int PagesFor(const View& a_view) {
        const float side = static_cast<float>(PageSideFor(a_view.screenSize)) / Atlas::kPageSide;
        return std::min(1 + static_cast<int>(ScreenPixels(a_view.screenSize) / (kScreenPixelsPerPage * side * side)),
                        kMostPages);
    }

    /// A full atlas lets go of what this frame does not draw, then starts over with what it draws, and outgrows its
    /// allowance only where that is not enough.
    bool MakeRoom(const View& a_view, bool& o_startedOver) {
        if (m_atlas.PageCount() < (o_startedOver ? kMostPages : PagesFor(a_view))) {
            m_atlas.AddPage(PageSideFor(a_view.screenSize));
            return true;
        }
        if (!o_startedOver && m_atlas.LetGoOfUnused()) return true;
        if (std::exchange(o_startedOver, true)) return false;
        m_atlas.StartOver();
        return true;
    }

    void Paint(const View& a_view, std::span<const DrawEntry> a_entries) {
        m_batcher.Clear();
        DrawContext context{m_pictures, m_atlas, m_batcher, a_view};
        for (std::size_t i = 0; i < a_entries.size(); ++i) {
            // Painting goes in the order of drawing, not that of the scene, and meets the objects all over the heap.
            if (i + kPrefetchAhead < a_entries.size()) {
                Memory::Prefetch(&a_entries[i + kPrefetchAhead].node->Object(), sizeof(SceneObject));
            }
            const DrawEntry& entry = a_entries[i];
            if (entry.state.alpha <= 0) continue;
            context.Begin(entry.node->Object().WorldMatrix(), entry.state.clip, entry.state.alpha);
            entry.node->Draw(context);
        }
        if (!kShowsDebugLines) return;
        context.Begin(Mat4{1}, DrawState::kNoClip, 1);
        for (const DebugLines::Line& line : DebugLines::OfThisFrame()) {
            context.Line(Vec2{line.from}, Vec2{line.to}, 1 / a_view.PixelsPerUnit(), line.color);
        }
    }

    Display& m_display;
    Atlas m_atlas;
    PictureLoader m_pictures{m_display, m_atlas};
    Batcher m_batcher;
    Color m_background;
    double m_sceneAge = 0;
    bool m_leftFreeRoom = false;
};

bool HasDisplay() {
    return CurrentPlatform().GetDisplay() != nullptr;
}

}  // namespace

void DrawFrame() {
    if (!HasDisplay()) return;
    PerRun<Frame>().Build();
    RepeatFrame();
}

void RepeatFrame() {
    if (HasDisplay()) PerRun<Frame>().Submit().Present();
}

std::optional<Bitmap> Capture() {
    if (!HasDisplay()) return std::nullopt;
    Frame& frame = PerRun<Frame>();
    frame.Build();
    return frame.Submit().ReadPixels();
}

void Free(AtlasRegion& o_region) {
    if (HasDisplay()) PerRun<Frame>().GetAtlas().Free(o_region);
}

Statistics LastFrame() {
    return HasDisplay() ? PerRun<Frame>().GetStatistics() : Statistics{};
}

}  // namespace Engine::Renderer
