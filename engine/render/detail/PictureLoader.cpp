/*
 * Collects the pictures that a painting misses, then reads or draws them on up to four threads
 * while the calling thread stores the results in the atlas. Both forms of Want only queue a
 * request; LoadWanted takes the whole queue and works through it. The threads share a Readings
 * object, which hands out each index once and lets the caller wait for results in the order of the
 * queue. Once the atlas is full the rest of the queue is dropped, and those pictures must be
 * wanted again.
 */
#include "engine/render/detail/PictureLoader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/detail/Atlas.h"

namespace Engine {
namespace {

constexpr std::size_t kMostReaders = 4;

/// The picture, nothing, or what is wrong with it.
using Reading = std::variant<std::monostate, Atlas::Padded, const char*>;

Reading Read(const PictureLoader::Drawing& a_drawing, bool a_fromFile) {
    const std::optional<Bitmap> bitmap = a_drawing();
    // A file must yield a picture, but a drawing may have none, which is no fault and leaves its
    // region as it was.
    if (!bitmap) return a_fromFile ? Reading{"the picture cannot be read"} : Reading{};
    // Must come before Pad, which takes only bitmaps that the atlas can hold.
    if (!Atlas::CanHold(bitmap->size)) return "the picture is too large";
    Atlas::Padded padded = Atlas::Pad(*bitmap);
    padded.fromFile = a_fromFile;
    return padded;
}

/// Readings that any thread may take on, each once.
template <typename Read>
class Readings {
public:
    Readings(std::size_t a_count, Read a_read) : m_read(std::move(a_read)), m_readings(a_count), m_done(a_count) {}

    /// False once every reading has been started.
    bool ReadNext() {
        // The atomic step gives each index to one thread only. Calls past the end still raise the
        // counter, which does no more than return false.
        const std::size_t index = m_next++;
        if (index >= m_readings.size()) return false;
        // Runs outside the lock, or the threads would read one after another.
        Reading reading = m_read(index);
        {
            const std::scoped_lock lock{m_mutex};
            m_readings[index] = std::move(reading);
            m_done[index] = true;
        }
        m_finished.notify_all();
        return true;
    }

    const Reading& Wait(std::size_t a_index) {
        std::unique_lock lock{m_mutex};
        m_finished.wait(lock, [&] { return m_done[a_index]; });
        // The reference stays valid without the lock: the vector never grows, and a finished
        // reading is not written again.
        return m_readings[a_index];
    }

    /// Starts no more readings.
    void Stop() { m_next = m_readings.size(); }

private:
    Read m_read;
    std::atomic<std::size_t> m_next = 0;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::vector<Reading> m_readings;
    std::vector<bool> m_done;
};

}  // namespace

void PictureLoader::Want(const Sprite::Mip& a_mip) {
    // A frame that has filled the atlas is drawn again, so reading more pictures now would be wasted.
    if (a_mip.broken || m_atlas.IsFull() || IsWanted(a_mip.region)) return;
    // Ids only grow, so one from this scene was stored in it. If the last id was 40 when the scene
    // began, a region with id 45 counts and one with 12 does not.
    if (a_mip.region.id >= m_sceneFirstId) ++m_readAgain;
    m_wanted.push_back(
        {&a_mip.region, &a_mip, [&display = m_display, file = Assets::FindFile("Sprites/" + a_mip.file)] {
             return file ? display.LoadPng(*file) : std::nullopt;
         }});
}

void PictureLoader::BeginScene() {
    m_sceneFirstId = m_atlas.LastId() + 1;
}

void PictureLoader::Want(AtlasRegion& o_region, Drawing a_drawing) {
    if (!m_atlas.IsFull() && !IsWanted(o_region)) m_wanted.push_back({&o_region, nullptr, std::move(a_drawing)});
}

bool PictureLoader::IsWanted(const AtlasRegion& a_region) const {
    // Compares addresses, so a region wanted twice in one painting is read and stored once.
    return std::ranges::any_of(m_wanted, [&](const Wanted& a_wanted) { return a_wanted.region == &a_region; });
}

bool PictureLoader::LoadWanted() {
    if (m_wanted.empty()) return false;
    const std::vector<Wanted> wanted = std::exchange(m_wanted, {});
    m_readFiles = m_readFiles || std::ranges::any_of(wanted, [](const Wanted& a_wanted) { return a_wanted.mip; });
    Readings readings{wanted.size(), [&](std::size_t a_index) {
                          return Read(wanted[a_index].drawing, wanted[a_index].mip != nullptr);
                      }};
    // The main thread only stores, unless a single picture is wanted: that one is read in about the time that it
    // would take to start a thread.
    std::vector<std::jthread> readers;
    for (std::size_t i = 0; i < std::min(kMostReaders, wanted.size()) && wanted.size() > 1; ++i) {
        readers.emplace_back([&] {
            while (readings.ReadNext()) {
            }
        });
    }
    for (std::size_t i = 0; i < wanted.size() && !m_atlas.IsFull(); ++i) {
        // With no readers, nobody else would do the reading and Wait would never return.
        if (readers.empty()) readings.ReadNext();
        const Reading& reading = readings.Wait(i);
        const Wanted& picture = wanted[i];
        if (const auto* padded = std::get_if<Atlas::Padded>(&reading)) {
            *picture.region = m_atlas.Store(*padded);
        } else if (const auto* fault = std::get_if<const char*>(&reading)) {
            if (!picture.mip) {
                Log::Error("A picture that the program draws: {}", *fault);
                continue;
            }
            picture.mip->broken = true;
            Log::Error("Sprites/{}: {}", picture.mip->file, *fault);
        }
    }
    // After an early end, the readers would otherwise go through all that is left before they
    // could be joined.
    readings.Stop();
    return true;
}

}  // namespace Engine
