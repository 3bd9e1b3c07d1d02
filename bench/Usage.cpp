/*
 * Reads CPU clocks and the kernel's memory figures afresh at each call, so a cost is the
 * difference between two readings.
 */
#include "bench/Usage.h"

#include <ctime>
#include <fstream>

#include <fmt/format.h>

namespace {

double ReadMs(clockid_t a_clock) {
    timespec time{};
    clock_gettime(a_clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

namespace Bench::Usage {

double ThreadMs() {
    return ReadMs(CLOCK_THREAD_CPUTIME_ID);
}

// Gives 0 when the process has no clock to read, as after its end.
double ProcessMs(pid_t a_process) {
    clockid_t clock{};
    return clock_getcpuclockid(a_process, &clock) == 0 ? ReadMs(clock) : 0;
}

// The file counts in pages: 25,600 resident pages of 4096 bytes are 100 MiB.
double ResidentMiB(pid_t a_process) {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream{fmt::format("/proc/{}/statm", a_process)} >> mappedPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

}  // namespace Bench::Usage
