/*
 * Keeps the notification schedule in memory and writes all of it, with the channel, to a JSON file
 * after each change.
 */
#include "engine/platform/sdl/NotificationFile.h"

#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const ScheduledNotification& a_entry) {
    const Notification& notification = a_entry.notification;
    // Local seconds are formatted as if they were UTC, so no time zone shifts the date and time
    // written.
    const std::tm due = fmt::gmtime(static_cast<std::time_t>(a_entry.deliveryTime.time_since_epoch().count()));
    return {{"id", notification.id},
            {"title", notification.title},
            {"text", notification.text},
            {"badgeNumber", notification.badgeNumber},
            {"localTime", fmt::format("{:%FT%T}", due)}};
}

/// A reader finds the old file or the new one, whole.
bool ReplaceFile(const std::filesystem::path& a_file, const std::string& a_text) {
    const std::filesystem::path draft = a_file.string() + ".new";
    std::ofstream stream(draft);
    stream << a_text << '\n';
    // Closing flushes the text, so a failed write shows in the stream's state before the draft may
    // replace the file.
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(draft, a_file, error);
    return stream && !error;
}

}  // namespace

// An empty folder must leave the path empty: joined with the name, it would point into the working
// directory. `Write` takes an empty path as nowhere to save.
NotificationFile::NotificationFile(const std::filesystem::path& a_saveFolder, AnswerQueue& a_answers)
    : m_file(a_saveFolder.empty() ? a_saveFolder : a_saveFolder / "notifications.json"), m_answers(a_answers) {}

void NotificationFile::Schedule(const Notification& a_notification, std::chrono::local_seconds a_deliveryTime) {
    m_schedule.Put({a_notification, a_deliveryTime});
    Write();
}

void NotificationFile::CancelAll() {
    m_schedule = {};
    Write();
}

void NotificationFile::Write() {
    if (m_file.empty()) return;
    Json scheduled = Json::array();
    for (const ScheduledNotification& entry : m_schedule.entries) scheduled.push_back(ToJson(entry));
    const Json document{
        {"channel", {{"id", m_channel.id}, {"name", m_channel.name}, {"description", m_channel.description}}},
        {"scheduled", scheduled}};

    // Invalid UTF-8 in a title or text is replaced; the default handler would throw.
    const bool failed = !ReplaceFile(m_file, document.dump(2, ' ', false, Json::error_handler_t::replace));
    // Warns once for a run of failures; a successful write arms the warning again.
    if (failed && !m_failing) Log::Warning("Cannot write the notification schedule to {}.", m_file.string());
    m_failing = failed;
}

}  // namespace Engine
