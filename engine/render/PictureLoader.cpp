#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <future>
#include <queue>
#include <utility>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

namespace Engine {
namespace {

constexpr std::size_t kMostReaders = 4;
/// A smaller picture is read in about the time that it takes to hand it to a thread.
constexpr int kLeastAreaForThread = 64 * 64;

/// The picture, or what is wrong with its file.
using Reading = std::variant<Atlas::Padded, const char*>;

Reading Read(Display& a_display, const std::optional<std::filesystem::path>& a_file) {
    const std::optional<Bitmap> bitmap = a_file ? a_display.LoadPng(*a_file) : std::nullopt;
    if (!bitmap) return "the picture cannot be read";
    if (!Atlas::CanHold(bitmap->size)) return "the picture is too large";
    return Atlas::Pad(*bitmap);
}

std::future<Reading> StartReading(Display& a_display, const Sprite::Level& a_level) {
    const bool small = a_level.size.x * a_level.size.y < kLeastAreaForThread;
    return std::async(small ? std::launch::deferred : std::launch::async | std::launch::deferred, Read,
                      std::ref(a_display), Assets::FindFile("Sprites/" + a_level.file));
}

}  // namespace

void PictureLoader::Want(const Sprite::Level& a_level) {
    // A frame that has filled the atlas is drawn again, so reading more pictures now would be wasted.
    if (a_level.broken || m_atlas.IsFull()) return;
    if (std::ranges::find(m_wanted, &a_level) == m_wanted.end()) m_wanted.push_back(&a_level);
}

bool PictureLoader::LoadWanted() {
    if (m_wanted.empty()) return false;
    const std::vector<const Sprite::Level*> levels = std::exchange(m_wanted, {});
    std::queue<std::future<Reading>> readings;
    auto unstarted = levels.begin();
    for (const Sprite::Level* level : levels) {
        if (m_atlas.IsFull()) break;
        while (unstarted != levels.end() && readings.size() < kMostReaders) {
            readings.push(StartReading(m_display, **unstarted++));
        }
        const Reading reading = readings.front().get();
        readings.pop();
        if (const auto* picture = std::get_if<Atlas::Padded>(&reading)) {
            level->region = m_atlas.Store(*picture);
        } else {
            level->broken = true;
            Log::Error("Sprites/{}: {}", level->file, std::get<const char*>(reading));
        }
    }
    return true;
}

}  // namespace Engine
