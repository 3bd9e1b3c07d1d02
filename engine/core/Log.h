#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine::Log {

enum class ELevel { Info, Warning, Error };

using Sink = std::function<void(ELevel, std::string_view)>;

/// Sends this run's lines to the sink in place of the standard error stream.
void SetSink(Sink a_sink);
void SetEnabled(bool a_enabled);
void Write(ELevel a_level, std::string_view a_line);

/// Ends the program over a mistake in the code that it cannot run on from.
[[noreturn]] void Fatal(std::string_view a_line);

template <class... Args>
void Info(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELevel::Info, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELevel::Warning, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELevel::Error, fmt::format(a_format, std::forward<Args>(a_args)...));
}

}  // namespace Engine::Log
