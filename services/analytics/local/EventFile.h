#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace OrvaneAnalytics {

/// Events as JSON lines in analytics/<name>.jsonl in the save folder. A full file replaces <name>.old.jsonl.
class EventFile {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{256} * 1024;

    explicit EventFile(std::string_view a_name);

    /// What cannot be written is dropped, with one warning for the run.
    void Append(const std::string& a_event, const std::string& a_parametersJson);

private:
    bool Write(const std::string& a_line) const;

    std::filesystem::path m_file;  ///< Empty when the device has no save folder.
    bool m_warned = false;
};

}  // namespace OrvaneAnalytics
