// Start-up: from the moment the process is started (the clock read just before it) to its main
// window on screen, offscreen, and the peak resident memory at that moment, for the editor
// (`brevane --measure-startup`, the splash wait left out) and for the plain window of its widgets.
#include "startup_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so each child inherits this process's environment, including the
// QT_QPA_PLATFORM that printStartupComparison sets before its first spawn.
extern char** environ;

namespace {

// One start-up measurement. A time of -1 means the child printed no readable report line, and
// Series::add drops such samples.
struct Sample {
    double milliseconds = -1;
    long peakRssKb = -1;
};

// measure subtracts the value read here from the child's shown_at_ns, so the time is only
// meaningful if the child reports on the same monotonic clock.
long long steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Starts `argv` with stdout into a pipe and stderr to /dev/null, and returns what it printed.
std::string run(const std::vector<std::string>& argv, long long* startedNs = nullptr) {
    int out[2];
    // If the pipe cannot be made, the result is empty, which callers treat as a program that
    // printed nothing.
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end and the unused read end is closed. stderr
    // goes to /dev/null so a child's warnings never mix into the parsed output.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // The clock is read just before the spawn, so a measured start-up includes process creation
    // and loading.
    if (startedNs) *startedNs = steadyNowNs();
    // args[0] is used as a path; posix_spawn does not search PATH. A non-zero result skips the
    // read and the wait, and an empty string is returned.
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end; otherwise the pipe keeps a writer and the read loop
    // below never sees end of file.
    close(out[1]);
    std::string text;
    if (!failed) {
        char buffer[4096];
        ssize_t n;
        // Reads until the child closes its stdout, then reaps it. The exit status is ignored: only
        // the printed text matters.
        while ((n = read(out[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    return text;
}

// Only the first "startup_ms=" line is parsed, and all three fields must be read. The time kept is
// shownAt minus the spawn time, not the child's own startup_ms. For example, a spawn at
// 1,000,000,000 ns and shown_at_ns=1,250,000,000 gives 250 ms.
Sample measure(const std::vector<std::string>& argv) {
    long long started = 0;
    const std::string text = run(argv, &started);
    Sample sample;
    long long sinceMain = -1, shownAt = -1;
    const auto at = text.find("startup_ms=");
    if (at != std::string::npos &&
        std::sscanf(text.c_str() + at, "startup_ms=%lld peak_rss_kb=%ld shown_at_ns=%lld", &sinceMain,
                    &sample.peakRssKb, &shownAt) == 3)
        sample.milliseconds = static_cast<double>(shownAt - started) / 1e6;
    return sample;
}

// Sorts a copy and returns the upper middle element, so for 4 values it returns the third
// smallest. The input must be non-empty; callers check empty() first.
template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Series {
    std::vector<double> ms;
    std::vector<long> kb;
    // Times and memory are pushed together, so kb always has the same length as ms and medianMb
    // never runs on an empty vector when medianMs is valid.
    void add(const Sample& s) {
        if (s.milliseconds < 0) return;
        ms.push_back(s.milliseconds);
        kb.push_back(s.peakRssKb);
    }
    bool empty() const { return ms.empty(); }
    double medianMs() const { return median(ms); }
    // Kilobytes are divided by 1024, so a median of 51200 kB prints as 50.0 MB.
    double medianMb() const { return median(kb) / 1024.0; }
    void print(const char* who, const std::string& pair) const {
        if (empty()) {
            std::printf("start-up, %-6s %s: not measured (it printed nothing)\n", who, pair.c_str());
            return;
        }
        std::printf(
            "start-up, %-6s %s: median %4.0f ms of %zu runs (min %4.0f, max %4.0f); peak RSS median %5.1f MB "
            "(max %5.1f MB)\n",
            who, pair.c_str(), medianMs(), ms.size(), *std::min_element(ms.begin(), ms.end()),
            *std::max_element(ms.begin(), ms.end()), medianMb(), *std::max_element(kb.begin(), kb.end()) / 1024.0);
    }
};

// A target is met when the ratio is at or below atMost, so a ratio of exactly 2.00 against 2
// passes.
void ratio(const std::string& what, double r, double atMost) {
    std::printf("%-48s %6.2fx (at most %3.1fx) %s\n", what.c_str(), r, atMost,
                r <= atMost ? "target met" : "MISSED");
}

} // namespace

void printStartupComparison(const std::string& defaultFolder, const std::string& largeFolder,
                            const std::string& largeLabel, int runs, const std::string& editor) {
    // Set before any spawn, so every child, including the census program, opens its window
    // offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string bin = BREVANE_BIN_DIR;
    const std::string census =
        (std::filesystem::temp_directory_path() / ("brevane-census-" + std::to_string(getpid()))).string();
    // The census is taken once, from the default folder, and the same census file drives the
    // anchor on both pairs.
    const std::string censusText = run({bin + "/brevane_widget_census", "--system-dir", defaultFolder});
    if (FILE* f = std::fopen(census.c_str(), "w")) {
        std::fputs(censusText.c_str(), f);
        std::fclose(f);
    }
    if (censusText.empty()) {
        std::printf("start-up: not measured (brevane_widget_census printed nothing)\n");
        return;
    }
    // The plain window counts its own widgets the same way, once.
    const std::string ownCensus = census + "-anchor";
    // This anchor run is only there to write its own census; its timing output is discarded.
    run({bin + "/brevane_anchor", census, defaultFolder, "--census-out", ownCensus});
    std::printf("The main window's widgets, counted in the editor's window and in the plain window:\n");
    std::printf("%s", run({bin + "/brevane_anchor", "--compare", census, ownCensus}).c_str());
    std::printf("\n");

    Series anchorDefault, editorDefault, anchorLarge, editorLarge;
    const std::string editorProgram = editor.empty() ? bin + "/brevane" : editor;
    // Anchor and editor alternate within each iteration, so a change in machine load falls on both
    // series alike.
    auto measurePair = [&](const std::string& folder, Series& anchor, Series& editor) {
        for (int i = 0; i < runs; ++i) {
            anchor.add(measure({bin + "/brevane_anchor", census, folder}));
            editor.add(measure({editorProgram, "--measure-startup", "--system-dir", folder}));
        }
    };
    measurePair(defaultFolder, anchorDefault, editorDefault);
    measurePair(largeFolder, anchorLarge, editorLarge);
    // The census files are removed only after all runs, because every anchor run reads the census.
    std::remove(census.c_str());
    std::remove(ownCensus.c_str());

    anchorDefault.print("anchor", "default pair");
    editorDefault.print("editor", "default pair");
    anchorLarge.print("anchor", largeLabel);
    editorLarge.print("editor", largeLabel);
    // Each ratio needs both medians. The large pair's ratios also use editorDefault, which the
    // previous check already requires.
    if (anchorDefault.empty() || editorDefault.empty()) return;
    ratio("start-up time, editor / anchor, default pair", editorDefault.medianMs() / anchorDefault.medianMs(), 2);
    ratio("peak RSS, editor / anchor, default pair", editorDefault.medianMb() / anchorDefault.medianMb(), 1.5);
    if (anchorLarge.empty() || editorLarge.empty()) return;
    ratio("start-up time, editor / anchor, " + largeLabel, editorLarge.medianMs() / anchorLarge.medianMs(), 2);
    ratio("peak RSS, editor / anchor, " + largeLabel, editorLarge.medianMb() / anchorLarge.medianMb(), 1.5);
    ratio("editor start-up time, " + largeLabel + " / default pair",
          editorLarge.medianMs() / editorDefault.medianMs(), 1.5);
}
