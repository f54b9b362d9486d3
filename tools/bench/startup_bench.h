#pragma once
#include <string>

/// Measures the editor's start-up against the plain window of the same widgets: the census of the
/// real window first (both widget counts printed), then anchor and editor started alternately, `runs`
/// times each, on the default pair and on the large pair. Prints the medians, the editor/anchor ratios
/// of time and peak memory, and the large pair's time against the default pair's, each with its target.
/// `editor` is the program measured (by default the editor built beside the benchmark).
void printStartupComparison(const std::string& defaultFolder, const std::string& largeFolder,
                            const std::string& largeLabel, int runs, const std::string& editor = {});
