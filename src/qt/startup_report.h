#pragma once
// The line `--measure-startup` prints once the main window is on screen. The benchmark reads it from
// the editor and from its like-for-like plain window alike, so both are measured the same way.
#include <chrono>
#include <cstdio>

#include "platform/process.h"

namespace brevane::qt {

/// Prints "startup_ms=... peak_rss_kb=... shown_at_ns=...": the milliseconds since `main` began, the
/// peak resident memory so far, and the moment of printing on the steady clock (the system's monotonic
/// clock, shared by all processes), from which a parent that read the clock before starting the
/// process gets the time from process start, loading the libraries included.
inline void printStartupReport(long long millisecondsSinceMain) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("startup_ms=%lld peak_rss_kb=%ld shown_at_ns=%lld\n", millisecondsSinceMain,
                peakResidentKilobytes(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

} // namespace brevane::qt
