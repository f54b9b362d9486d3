/*
 * Checks that findDataFolder prefers a Default/ folder beside the programs and otherwise falls
 * back to the folder reached by the relative share path. Each layout is built in a fresh temporary
 * prefix. When neither place holds Default/, the programs' own folder is still returned.
 */
#include "documents/data_folder.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

// A temporary prefix (a moved installation) with bin/ and, where asked, Default/ beside the programs and
// share/brevane/Default/.
struct Prefix {
    TempDir root;
    std::string bin() const { return root.folder() + "bin/"; }
    std::string share() const { return root.folder() + "share/brevane/"; }
    // bin/ always exists because findDataFolder is handed it as the programs' folder; only the two
    // Default/ folders vary from case to case.
    Prefix(bool defaultsBeside, bool defaultsInShare) {
        fs::create_directories(root.path() / "bin");
        if (defaultsBeside) fs::create_directories(root.path() / "bin" / "Default");
        if (defaultsInShare) fs::create_directories(root.path() / "share" / "brevane" / "Default");
    }
};

} // namespace

TEST(DataFolder, FoundBesideTheProgramFirstThenInTheInstalledShareFolder) {
    struct Case {
        const char* layout;
        bool beside, inShare;
        bool expectShare;
    };
    // "both" shows that the folder beside the programs wins even when the share folder also has
    // Default/.
    for (const Case& c : {Case{"build tree", true, false, false}, Case{"both", true, true, false},
                          Case{"installed prefix", false, true, true}, Case{"nothing", false, false, false}}) {
        Prefix prefix(c.beside, c.inShare);
        const std::string found = brevane::findDataFolder(prefix.bin(), "../share/brevane");
        // lexically_normal makes a result such as bin/../share/brevane/ compare equal to the
        // direct share path.
        EXPECT_EQ(fs::path(found).lexically_normal(),
                  fs::path(c.expectShare ? prefix.share() : prefix.bin()).lexically_normal())
            << c.layout;
        // Every returned folder ends in a separator, which may be either kind.
        EXPECT_TRUE(found.ends_with('/') || found.ends_with('\\')) << found;
    }
}
