/*
 * Starts a program with the frame probe preloaded and a pipe as its standard output. The probe
 * writes one byte for each frame presented, so waiting for frames is reading that many bytes.
 * Signals go the other way: one takes the focus away, another ends the program when the object is
 * destroyed.
 */
#include "bench/ProbedProgram.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Bench {

ProbedProgram::ProbedProgram(const char* a_program, const char* a_windowSize) {
    // Of two variables with one name the first counts.
    const std::string saves = "XDG_DATA_HOME=" + m_saves.Path().string();
    // When empty, the probe finds no two numbers in it and leaves the window's size alone.
    const std::string windowSize = fmt::format("PROBE_WINDOW_SIZE={}", a_windowSize ? a_windowSize : "");
    std::vector<const char*> environment{"LD_PRELOAD=" FRAME_PROBE, saves.c_str(), windowSize.c_str()};
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    // Added last, so a driver already chosen in the environment wins.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) environment.push_back("SDL_VIDEODRIVER=offscreen");
    environment.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both ends close in the new program; only the copy made as its standard output stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) Engine::Log::Fatal("Cannot make a pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::array<const char*, 2> arguments{a_program, nullptr};
    if (posix_spawn(&m_id, a_program, &files, nullptr, const_cast<char**>(arguments.data()),
                    const_cast<char**>(environment.data())) != 0) {
        Engine::Log::Fatal(fmt::format("Cannot start {}", a_program));
    }
    posix_spawn_file_actions_destroy(&files);
    // While this end stayed open, a read would never report that the program has ended.
    close(ends[1]);
    m_frames = ends[0];
}

ProbedProgram::~ProbedProgram() {
    kill(m_id, SIGTERM);
    waitpid(m_id, nullptr, 0);
    close(m_frames);
}

bool ProbedProgram::WaitForFrames(int a_count) const {
    for (char mark = 0; a_count > 0; --a_count) {
        if (read(m_frames, &mark, 1) != 1) return false;
    }
    return true;
}

// Before the first frame the probe has no handler in place, and the signal's default action would
// end the program.
void ProbedProgram::TakeFocusAway() const {
    kill(m_id, SIGUSR1);
}

}  // namespace Bench
