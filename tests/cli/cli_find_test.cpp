// brevane-cli find: the matches of Edit > Find Setting with their values, in show's format.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;

const std::string kFixture = fixture("cli/System").string();

TEST(CliFind, PrintsTheMatchesInShowsFormatWithTheirValues) {
    const CliRun run = cli({"find", kFixture, "DesiredFOV"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Tab-separated with a header row; the section column is empty for this match, so two tabs
    // follow User.ini.
    EXPECT_EQ(run.out, "name\tvalue\tfile\tsection\tkey\tcaption\n"
                       "tbx_FOV\t90.0\tUser.ini\t\tDesiredFOV\tDesired FOV\n");
    EXPECT_EQ(run.err, "");

    // The lower-case term finds the same setting, so matching ignores letter case here, and --json
    // may come before the term.
    const CliRun json = cli({"find", kFixture, "--json", "desiredfov"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.out, "[\n  {\"name\": \"tbx_FOV\", \"caption\": \"Desired FOV\", \"file\": \"User.ini\", "
                        "\"section\": \"\", \"key\": \"DesiredFOV\", \"value\": \"90.0\"}\n]\n");
}

TEST(CliFind, NothingFoundAndAWrongCommandLineAreTold) {
    const CliRun none = cli({"find", kFixture, "no such setting"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "brevane-cli: no setting matches \"no such setting\"\n");

    for (const std::vector<std::string>& args : {std::vector<std::string>{"find", kFixture},
                                                 {"find", kFixture, "fov", "fire"},
                                                 {"find", kFixture, "--all"}}) {
        const CliRun wrong = cli(args);
        // The argument count names the failing case, as the three lists have 2, 4 and 3 entries.
        EXPECT_EQ(wrong.code, 2) << args.size();
        EXPECT_NE(wrong.err.find("usage:"), std::string::npos);
    }
    // A folder that cannot be loaded is an error (1), not a usage error (2).
    EXPECT_EQ(cli({"find", "/no/such/folder", "fov"}).code, 1);
}

} // namespace
