/*
 * Implements the where command. It parses its options into LocateOptions, runs locateInstallation,
 * and prints either the chosen installation or, with --all, one line per installation found.
 * sourceText turns what found the chosen installation into the words of the "Found through" line,
 * and listAll writes the tab-separated table. A sandbox result counts as no installation: its
 * message goes to err with exit code 1, before --all is looked at.
 */
#include "cli/where_command.h"

#include <filesystem>
#include <ostream>

#include "cli/commands.h"
#include "cli/terminal_text.h"

namespace brevane::cli {

namespace {

std::string sourceText(InstallationSource source) {
    switch (source) {
    case InstallationSource::GameDirOption:
        return "--game-dir";
    case InstallationSource::GameDirVariable:
        return "BREVANE_GAME_DIR";
    case InstallationSource::Remembered:
        return "the folder picked in the editor";
#ifdef _WIN32
    case InstallationSource::WineRegistry:
        return "the registry";
#else
    case InstallationSource::WineRegistry:
        return "the Wine registry";
#endif
    case InstallationSource::NativePort:
        return "the native port's folder";
    case InstallationSource::Flatpak:
        return "the Flatpak build's folder";
    case InstallationSource::Steam:
        return "a Steam library";
    case InstallationSource::MacPort:
        return "the macOS port's folder";
    case InstallationSource::Sandbox:
        return "nothing (sandbox)";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

/// One line per installation: its System folder, what found it, and when its User.ini was written.
void listAll(const LocateResult& found, std::ostream& out) {
    for (const Installation& installation : found.installations) {
        // With an error code, a path that cannot be checked gives false and prints "no User.ini"
        // instead of throwing.
        std::error_code ec;
        const bool hasUser = std::filesystem::is_regular_file(installation.systemFolder + "User.ini", ec);
        // The folder is escaped with tabs written as "\x09", so a tab in a path cannot add a
        // column to the table.
        out << forTerminal(installation.systemFolder, false) << "\t" << installation.foundBy << "\t"
            << (hasUser ? "User.ini written " + localTimeText(installation.userIniWritten) : "no User.ini")
            << "\n";
    }
}

} // namespace

int where(const std::vector<std::string>& options, const LocateEnvironment& environment,
          const std::string& programFolder, std::ostream& out, std::ostream& err) {
    LocateOptions locate;
    locate.environment = environment;
    locate.programFolder = programFolder;
    bool all = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A --game-dir with no value after it falls through to the unknown-argument branch, giving
        // the usage and 2. A later --game-dir overrides an earlier one.
        if (options[i] == "--game-dir" && i + 1 < options.size()) {
            locate.gameDir = options[++i];
        } else if (options[i] == "--all") {
            all = true;
        } else {
            err << "brevane-cli: where: unknown argument " << options[i] << "\n" << usage();
            return 2;
        }
    }
    // Paths are printed as the system gives them, not as settings text.
    const LocateResult found = locateInstallation(locate);
    if (found.sandbox) {
        err << "brevane-cli: " << installationNotFoundMessage(found) << "\n";
        return 1;
    }
    if (all) {
        listAll(found, out);
        return 0;
    }
    out << "System folder: " << forTerminal(found.SystemFolder) << "\n"
        << "Game: " << forTerminal(found.GamePath) << "\n"
        << "Found through: " << sourceText(found.source) << "\n";
    return 0;
}

} // namespace brevane::cli
