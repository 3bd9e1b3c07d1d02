#pragma once

#include <sys/types.h>

#include "tests/support/TemporaryFolder.h"

namespace Bench {

/// An SDL program in a process of its own, with the frame probe in it and no saves. Without a desktop it runs off
/// screen.
class ProbedProgram {
public:
    /// A window size such as "1080x1920" is given to the window after its first frame.
    explicit ProbedProgram(const char* a_program, const char* a_windowSize = nullptr);
    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;
    ~ProbedProgram();

    pid_t Id() const { return m_id; }
    /// False when the program has ended instead.
    bool WaitForFrames(int a_count) const;
    /// Only after its first frame.
    void TakeFocusAway() const;

private:
    Testing::TemporaryFolder m_saves;
    pid_t m_id = 0;
    int m_frames = -1;  ///< The pipe from the probe.
};

}  // namespace Bench
