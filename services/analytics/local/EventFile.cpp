/*
 * Appends events to a file, opening it anew for each line. Append builds the line and Write makes
 * room for it first; an empty m_file makes Append return at once.
 */
#include "services/analytics/local/EventFile.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Device.h"
#include "services/analytics/EventParameters.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace OrvaneAnalytics {

EventFile::EventFile(std::string_view a_name) {
    const fs::path folder = Device::SaveFolder();
    if (!folder.empty()) m_file = folder / "analytics" / fmt::format("{}.jsonl", a_name);
}

void EventFile::Append(const std::string& a_event, const std::string& a_parametersJson) {
    if (m_file.empty()) return;
    const auto unixTime = std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow()).time_since_epoch().count();
    // The parameters go in as they are, so they must already be JSON.
    const std::string line = fmt::format("{{\"time\":{},\"event\":{},\"parameters\":{}}}\n", unixTime,
                                         ValueToJson(a_event), a_parametersJson);
    if (!Write(line) && !std::exchange(m_warned, true)) {
        Log::Warning("[Orvane] Cannot write events to {}", m_file.string());
    }
}

bool EventFile::Write(const std::string& a_line) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(m_file, error);
    if (error) {
        // A file whose size cannot be read is taken as not yet there. Success clears the error,
        // and the stream below then creates the file.
        fs::create_directories(m_file.parent_path(), error);
    } else if (size + a_line.size() > kMaxBytes) {
        // With 262,100 bytes written, a line of 100 would pass 262,144, so it starts a new file.
        fs::rename(m_file, fs::path{m_file}.replace_extension(".old.jsonl"), error);
    }
    return !error && std::ofstream{m_file, std::ios::app | std::ios::binary} << a_line << std::flush;
}

}  // namespace OrvaneAnalytics
