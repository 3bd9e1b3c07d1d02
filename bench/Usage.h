#pragma once

#include <cstdint>

#include <sys/types.h>
#include <unistd.h>

/// What a thread or a process has used so far.
namespace Bench::Usage {

/// Milliseconds of CPU time, which other programs on the machine hardly disturb.
double ThreadMs();
double ProcessMs(pid_t a_process);
double ResidentMiB(pid_t a_process = getpid());

}  // namespace Bench::Usage
