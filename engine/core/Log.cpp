/*
 * Formats log lines and sends them to the run's sink or, without one, to the standard error
 * stream. Write also works while no run exists, and then it prints.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/PerRun.h"
#include "engine/core/Reflection.h"

namespace Engine::Log {
namespace {

struct State {
    Sink sink;
    bool enabled = true;
};

void Print(std::string_view a_level, std::string_view a_line) {
    const std::string text = fmt::format("[{}] {}\n", a_level, a_line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void SetSink(Sink a_sink) {
    PerRun<State>().sink = std::move(a_sink);
}

void SetEnabled(bool a_enabled) {
    PerRun<State>().enabled = a_enabled;
}

void Write(ELevel a_level, std::string_view a_line) {
    if (RunScope::Exists()) {
        const State& state = PerRun<State>();
        if (!state.enabled) return;
        if (state.sink) return state.sink(a_level, a_line);
    }
    Print(EnumName(a_level), a_line);
}

// Passes by the sink and the enabled flag, as it must work without a run: PerRun itself ends here
// when there is none.
void Fatal(std::string_view a_line) {
    Print("Fatal", a_line);
    std::abort();
}

}  // namespace Engine::Log
