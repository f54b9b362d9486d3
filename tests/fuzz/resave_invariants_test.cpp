// The fuzz target's invariants over its committed seeds, so every build checks them without clang.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/resave_invariants.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

// Each corpus file is one input split into the pair; the single TempDir is reused for every seed.
TEST(ResaveInvariants, HoldForEverySeedOfTheFuzzCorpus) {
    TempDir dir;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BREVANE_FUZZ_CORPUS)) {
        const auto pair = resave_check::splitPair(readBytes(entry.path()));
        EXPECT_EQ(resave_check::checkResaveInvariants(pair, dir.folder()), "") << entry.path().filename();
        ++seeds;
    }
    // Fails an empty corpus folder, which would otherwise let the test pass without checking
    // anything.
    EXPECT_GT(seeds, 0) << "no seeds in " BREVANE_FUZZ_CORPUS;
}

// The user file ends right after x=1 and the game file has no line break at all; both must come
// back that way.
TEST(ResaveInvariants, AFileWithoutItsFinalLineBreakComesBackWithoutOne) {
    TempDir dir;
    EXPECT_EQ(resave_check::checkResaveInvariants({"[A]\r\nx=1", "y=2"}, dir.folder()), "");
}

TEST(ResaveInvariants, APairSplitsAtTheSeparatorLine) {
    const auto pair = resave_check::splitPair(resave_check::joinPair({"[A]\r\n", "[B]\r\n"}));
    EXPECT_EQ(pair.user, "[A]\r\n");
    EXPECT_EQ(pair.game, "[B]\r\n");
}

} // namespace
