#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class DataNode;

/// A sound file in the assets. A pointer to one is valid for the run.
struct AudioClip {
    std::string name;
    float length = 0;  ///< Seconds.
    std::filesystem::path file;

    /// The clip in `Sounds/<name>.wav`; null when it is missing or unreadable.
    static const AudioClip* Find(std::string_view a_name);
};

/// Data gives a clip's name, or null for none.
bool ReadData(const DataNode& a_node, const AudioClip*& o_clip);

}  // namespace Engine
