// brevane-cli: the command line on the editor's core (no window, no Qt).
#include <iostream>

#include "app/memory_policy.h"
#include "cli/commands.h"
#include "documents/data_folder.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    brevane::keepFreedMemoryForReuse();
    std::vector<std::string> args(argv + 1, argv + argc);
    // Default/ and Images/ are found as the editor finds them: beside the program or in the
    // installation's share/brevane/.
    const std::string dataFolder = brevane::findDataFolder(brevane::runningProgramFolder());
    return brevane::cli::runCli(args, dataFolder, std::cout, std::cerr);
}
