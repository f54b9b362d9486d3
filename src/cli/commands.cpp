#include "cli/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "app/ini.h"
#include "app/restore_backup.h"
#include "app/setting_search.h"
#include "cli/closest_names.h"
#include "cli/control_setter.h"
#include "cli/json_text.h"
#include "cli/listed_controls.h"
#include "cli/terminal_text.h"
#include "cli/where_command.h"
#include "documents/read_file.h"
#include "documents/save_history.h"
#include "documents/writer.h"
#include "platform/files.h"
#include "platform/process.h"
#include "toolkit/text_box.h"

namespace brevane::cli {

namespace {

/// Message boxes become lines of text: the editor's load and save report through them.
struct CollectedMessages : tk::MessageBoxService {
    std::vector<std::string> texts;
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon) override {
        texts.push_back(text);
        return tk::unattendedAnswer(buttons);
    }
    // Nobody is there to choose: the cautious answer, which writes nothing.
    std::size_t choose(const std::string& text, const std::vector<std::string>&, std::size_t cancelIndex,
                       tk::MessageIcon, std::size_t) override {
        texts.push_back(text);
        return cancelIndex;
    }
};

/// Why DIR cannot be the System folder, naming the real reason; "" when it is a folder.
std::string folderProblem(const std::string& dir) {
    files::Facts facts;
    const int err = files::inspect(dir, facts);
    if (err == ENOENT) return dir + ": no such folder";
    if (err) return dir + ": " + std::strerror(err); // too long a path, no permission, a file on the way
    if (!facts.isDirectory) return dir + ": not a folder (give the folder that holds User.ini and UT2004.ini)";
    return {};
}

void printMessages(CollectedMessages& messages, std::ostream& err) {
    for (const std::string& text : messages.texts)
        err << "brevane-cli: " << forTerminal(text) << "\n";
    messages.texts.clear();
}

/// A window model with the editor's first load done on DIR, or the reason it could not be made.
struct Session {
    CollectedMessages messages;
    tk::Services services{&messages, nullptr, nullptr, nullptr, nullptr};
    INI ini;

    Session(const std::string& programFolder) : ini(services, programFolder) {
        // A script said what it wants written: a setting changed in the file meanwhile gets the
        // script's value, and stderr says which.
        ini.keepYoursWithoutAsking = true;
    }

    /// The load of the editor's start with DIR as the System folder. False (with the reason on
    /// `err`) when DIR or one of the two files cannot be read.
    bool load(std::string dir, std::ostream& err) {
        if (const std::string problem = folderProblem(dir); !problem.empty()) {
            err << "brevane-cli: " << problem << "\n";
            return false;
        }
        if (dir.back() != '/') dir += '/';
        LocateResult found;
        found.SystemFolder = found.InstalledSystemFolder = dir;
        found.GamePath = dir + "UT2004.exe";
        ini.Form_Load(found);
        if (!ini.state.documentsLoaded) {
            printMessages(messages, err);
            return false;
        }
        printMessages(messages, err); // anything the pages said while loading, as warnings
        return true;
    }
};

/// The game writes User.ini when it quits, undoing a save made while it runs: without --force nothing
/// is written then. True when the save may go on.
bool gameAllowsSave(bool force, std::ostream& err) {
    if (force) return true;
    const std::optional<std::string> game = findRunningGame();
    if (!game) return true;
    err << "brevane-cli: " << kGameRunningMessage << " (" << *game
        << ")\nbrevane-cli: nothing was saved; give --force to save anyway\n";
    return false;
}

/// File > Save, or with `dryRun` the unified diff of what it would write, written nowhere.
int saveOrShow(Session& session, bool dryRun, bool force, std::ostream& out, std::ostream& err) {
    INI& ini = session.ini;
    const INI::PendingChanges pending = ini.pendingChanges();
    // The window saves the rest and says what it left alone; a script is told it did not get what it
    // asked for, and nothing is written.
    if (!ini.state.collectNotices.empty()) {
        for (const std::string& notice : ini.state.collectNotices)
            err << "brevane-cli: " << forTerminal(notice) << "\n";
        err << "brevane-cli: nothing was saved\n";
        return 1;
    }
    if (!dryRun) {
        if (!gameAllowsSave(force, err)) return 1;
        const bool saved = ini.saveDocuments();
        for (const std::string& note : ini.saveNotes)
            err << "brevane-cli: note: " << forTerminal(note) << "\n";
        printMessages(session.messages, err);
        return saved ? 0 : 1;
    }
    if (!pending.ok) {
        err << "brevane-cli: " << forTerminal(pending.error) << "\n";
        return 1;
    }
    out << pending.diff;
    return 0;
}

int resave(const std::string& dir, bool dryRun, bool force, const std::string& programFolder, std::ostream& out,
           std::ostream& err) {
    Session session(programFolder);
    if (!session.load(dir, err)) return 1;
    return saveOrShow(session, dryRun, force, out, err);
}

/// The saves the history keeps for DIR, newest first, numbered as restore --generation takes them.
int history(std::string dir, std::ostream& out, std::ostream& err) {
    if (const std::string problem = folderProblem(dir); !problem.empty()) {
        err << "brevane-cli: " << problem << "\n";
        return 1;
    }
    if (dir.back() != '/') dir += '/';
    const std::vector<HistoryEntry> entries = listHistory(dir);
    if (entries.empty()) {
        err << "brevane-cli: no save of " << dir << " is kept in the history (" << historyFolderFor(dir) << ")\n";
        return 1;
    }
    out << forTerminal(describeHistory(entries));
    return 0;
}

/// File > Restore Backup: both backups (or the files before the Nth newest save) put back through the
/// safe save, or with `dryRun` the unified diff of what that would change, written nowhere.
int restore(std::string dir, int generation, bool dryRun, bool force, std::ostream& out, std::ostream& err) {
    if (const std::string problem = folderProblem(dir); !problem.empty()) {
        err << "brevane-cli: " << problem << "\n";
        return 1;
    }
    if (dir.back() != '/') dir += '/';
    const BackupRestore review = reviewBackupRestore(dir, generation);
    if (!review.ok) {
        err << "brevane-cli: " << forTerminal(review.error) << "\n";
        return 1;
    }
    if (dryRun) {
        out << review.diff;
        return 0;
    }
    if (!gameAllowsSave(force, err)) return 1;
    std::string historyError;
    const SaveOutcome outcome = restoreBackups(review, &historyError);
    if (!outcome.interruptedSave.empty())
        err << "brevane-cli: note: " << forTerminal(outcome.interruptedSave) << "\n";
    if (!historyError.empty())
        err << "brevane-cli: note: the files before this restore could not be kept in the save history: "
            << forTerminal(historyError) << "\n";
    if (outcome.ok) return 0;
    err << "brevane-cli: " << forTerminal(saveFailureMessage(outcome)) << "\n";
    return 1;
}

const char* fileName(IniFile file) {
    return file == IniFile::User ? "User.ini" : "UT2004.ini";
}

/// The rows in show's format: one tab-separated line each under a heading line, or a JSON array.
void printRows(const std::vector<RowInfo>& rows, bool json, std::ostream& out) {
    if (json) {
        out << "[";
        bool first = true;
        for (const RowInfo& row : rows) {
            out << (first ? "\n" : ",\n");
            first = false;
            out << "  {\"name\": " << jsonString(row.name) << ", \"caption\": " << jsonString(row.caption)
                << ", \"file\": " << jsonString(fileName(row.file)) << ", \"section\": " << jsonString(row.section)
                << ", \"key\": " << jsonString(row.key) << ", \"value\": " << jsonString(shownValue(row)) << "}";
        }
        out << (first ? "]\n" : "\n]\n");
        return;
    }
    out << "name\tvalue\tfile\tsection\tkey\tcaption\n";
    const auto cell = [](const std::string& text) { return forTerminal(text, false); };
    for (const RowInfo& row : rows)
        out << row.name << '\t' << cell(shownValue(row)) << '\t' << fileName(row.file) << '\t' << cell(row.section)
            << '\t' << cell(row.key) << '\t' << cell(row.caption) << '\n';
}

int show(const std::string& dir, bool json, const std::vector<std::string>& names,
         const std::string& programFolder, std::ostream& out, std::ostream& err) {
    Session session(programFolder);
    if (!session.load(dir, err)) return 1;
    std::vector<RowInfo> rows = listedControls(session.ini);
    if (!names.empty()) {
        std::vector<std::string> known;
        for (const RowInfo& row : rows)
            known.push_back(row.name);
        for (const std::string& name : names)
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                if (std::optional<std::string> hint = colourPreviewHint(session.ini, name)) {
                    err << "brevane-cli: " << *hint << "\n";
                    return 1;
                }
                err << "brevane-cli: no managed control is named " << name;
                const std::vector<std::string> close = closestNames(name, known);
                if (!close.empty()) err << " (did you mean " << listOfNames(close) << "?)";
                err << "\n";
                return 1;
            }
        const std::set<std::string> wanted(names.begin(), names.end());
        std::erase_if(rows, [&](const RowInfo& row) { return !wanted.count(row.name); });
    }
    printRows(rows, json, out);
    return 0;
}

/// The settings matching `text` as Edit > Find Setting lists them, in show's format. Nothing found
/// is exit code 1, as grep has it, so a script can test for a match.
int find(const std::string& dir, const std::string& text, bool json, const std::string& programFolder,
         std::ostream& out, std::ostream& err) {
    Session session(programFolder);
    if (!session.load(dir, err)) return 1;
    const std::vector<RowInfo> found = findSettings(managedRows(session.ini.pages), fromTerminal(text));
    if (found.empty()) {
        // A script reading JSON gets JSON in every case: an empty array.
        if (json) out << "[]\n";
        err << "brevane-cli: no setting matches " << quoted(text) << "\n";
        return 1;
    }
    printRows(found, json, out);
    return 0;
}

/// One NAME=VALUE argument.
struct Assignment {
    std::string name, value;
};

/// What control `name` shows, as `show` lists it.
std::string shownByName(INI& ini, const std::string& name) {
    for (const RowInfo& row : listedControls(ini))
        if (row.name == name) return shownValue(row);
    return {};
}

/// The value the files hold on the line the row of control `name` is stored in; nullopt when they
/// have no such line (or the row has no single line).
std::optional<std::string> storedValueOf(INI& ini, const std::string& name) {
    for (SettingsStep* step : ini.pages.loadOrder())
        for (const RowInfo& row : step->rows()) {
            if (row.name != name) continue;
            if (row.key.empty()) return std::nullopt;
            const ConfigDocument& doc = row.file == IniFile::User ? ini.state.userIni : ini.state.gameIni;
            const std::optional<std::size_t> line =
                row.section.empty() ? findKey(doc, row.key) : findKeyInSection(doc, row.key, row.section);
            if (!line) return std::nullopt;
            return doc.values[*line];
        }
    return std::nullopt;
}

/// Whether the save keeps every value set: the bytes the save would write are loaded into a second
/// window and every assigned control is compared with what it shows now. A value the saved files
/// would not give back is an error naming it, so a script never takes a dropped value for saved.
bool saveKeepsEveryValue(Session& session, const std::vector<Assignment>& assignments,
                         const std::map<std::string, std::string>& before, const std::string& programFolder,
                         std::ostream& err) {
    const INI::PendingChanges pending = session.ini.pendingChanges();
    // The save or the dry run reports why; a setting the collect could not store says so there.
    if (!pending.ok || !session.ini.state.collectNotices.empty()) return true;
    Session readBack(programFolder);
    readBack.ini.state = session.ini.state;
    readBack.ini.loadTexts(pending.userBytes, pending.gameBytes);
    std::set<std::string> told;
    bool keeps = true;
    for (const Assignment& a : assignments) {
        if (!told.insert(a.name).second) continue;
        const std::string now = shownByName(session.ini, a.name);
        const std::string back = shownByName(readBack.ini, a.name);
        if (now == back) continue;
        const std::optional<std::string> stored = storedValueOf(readBack.ini, a.name);
        if (stored && *stored == now) {
            // Saved as given; the box shows only the first characters of the value when it is loaded.
            err << "brevane-cli: note: " << a.name << ": " << quoted(now) << " is saved; the window shows it as "
                << quoted(back) << "\n";
            continue;
        }
        keeps = false;
        if (back == before.at(a.name) && stored)
            err << "brevane-cli: " << a.name << ": " << quoted(forTerminal(now))
                << " cannot be saved: it names no entry of the list, so the files would keep their value\n";
        else if (back == before.at(a.name))
            err << "brevane-cli: " << a.name << ": " << quoted(forTerminal(now))
                << " cannot be saved: Brevane does not know where the game reads this setting\n";
        else
            err << "brevane-cli: " << a.name << ": the saved files would read back as "
                << quoted(forTerminal(back)) << ", not " << quoted(forTerminal(now)) << "\n";
    }
    if (!keeps) err << "brevane-cli: nothing was saved\n";
    return keeps;
}

int set(const std::string& dir, const std::vector<Assignment>& assignments, bool dryRun, bool force,
        const std::string& programFolder, std::ostream& out, std::ostream& err) {
    Session session(programFolder);
    if (!session.load(dir, err)) return 1;
    ControlSetter setter(session.ini, session.messages.texts);
    // All or nothing: every assignment is checked before the first is carried out, and none is saved
    // unless all of them were taken.
    bool refused = false;
    for (const Assignment& a : assignments)
        if (std::optional<std::string> problem = setter.check(a.name, a.value)) {
            err << "brevane-cli: " << *problem << "\n";
            refused = true;
        }
    if (refused) return 1;
    std::map<std::string, std::string> before;
    for (const Assignment& a : assignments)
        before.emplace(a.name, shownByName(session.ini, a.name));
    for (const Assignment& a : assignments) {
        const AssignmentOutcome outcome = setter.apply(a.name, a.value);
        for (const std::string& note : outcome.notes)
            err << "brevane-cli: note: " << note << "\n";
        if (!outcome.ok()) {
            err << "brevane-cli: " << outcome.error << "\nbrevane-cli: nothing was saved\n";
            return 1;
        }
    }
    if (!saveKeepsEveryValue(session, assignments, before, programFolder, err)) return 1;
    return saveOrShow(session, dryRun, force, out, err);
}

} // namespace

std::string usage() {
    return "usage: brevane-cli set DIR NAME=VALUE... [--dry-run] [--force]\n"
           "       brevane-cli show DIR [--json] [NAME...]\n"
           "       brevane-cli find DIR TEXT [--json]\n"
           "       brevane-cli resave DIR [--dry-run] [--force]\n"
           "       brevane-cli history DIR\n"
           "       brevane-cli restore DIR [--generation N] [--dry-run] [--force]\n"
           "       brevane-cli where [--all] [--game-dir DIR]\n"
           "       brevane-cli help | --help | -h\n"
           "\n"
           "DIR is a folder holding User.ini and UT2004.ini (the game's System folder). Both files are\n"
           "loaded exactly as the editor loads them; a save is the editor's File > Save, written safely\n"
           "with User.ini.bak and UT2004.ini.bak beside the files, and the files it replaced kept in the\n"
           "save history (the last 20 saves). A save reads the files again under a lock and writes only\n"
           "what it changed onto them as they are then; a setting changed in the file meanwhile gets the\n"
           "value given, and stderr says so. While the game runs (it writes User.ini when it quits)\n"
           "nothing is saved unless --force is given.\n"
           "\n"
           "  set      sets controls as a user does in the window, in the order given, then saves.\n"
           "           NAME is a control name as listed by show (tbx_FOV, c_Hud(8), tbx_Bind(8)), or one\n"
           "           of the colour boxes txb_IRC_Red(N), txb_IRC_Green(N), txb_IRC_Blue(N); quote names\n"
           "           with brackets for the shell. VALUE is:\n"
           "             text box      any text, typed whole; number boxes keep their limits and keep\n"
           "                           their last good number when the text is not a number (a note\n"
           "                           on stderr says so)\n"
           "             check box     1, 0, true or false\n"
           "             combo box     an entry of its list (picked), or any other text (typed)\n"
           "             option group  the caption of the button to select (rb_Team=Red)\n"
           "             bind box      a key name (W, F1, Space, LeftMouse, Mouse4, MWheelUp); the key\n"
           "                           leaves any other box that had it; an empty value or None unbinds\n"
           "             weapon slot   tbx_WeaponPriority(N)=WEAPON moves that weapon to slot N\n"
           "           A value the control cannot take, or an unknown name, changes nothing at all.\n"
           "           A setting the files have no line for gets one where the game reads it. When\n"
           "           the saved files would read back differently from what was set, that is an\n"
           "           error naming the control, and nothing is saved.\n"
           "           --dry-run writes nothing and prints what the save would change as a unified diff\n"
           "  show     prints every setting the editor manages (or the named controls) with its value,\n"
           "           one tab-separated line each; --json prints a JSON array of\n"
           "           {name, caption, file, section, key, value}\n"
           "  find     prints the settings whose caption, control name, key or section contains\n"
           "           TEXT (letter case ignored), in show's format; exit code 1 when none does\n"
           "  resave   saves both files unedited, as File > Save right after start;\n"
           "           --dry-run writes nothing and prints what would change as a unified diff\n"
           "  history  lists the saves the history keeps, newest first: number, time, settings changed\n"
           "  restore  puts User.ini.bak and UT2004.ini.bak back (both or neither), as File >\n"
           "           Restore Backup: the files replaced become the new .bak, so a second restore\n"
           "           undoes the first; --generation N puts back the files of before the Nth newest\n"
           "           save of the history instead (1 = before the latest); --dry-run writes nothing\n"
           "           and prints what would change\n"
           "  where    prints the System folder the editor would open and what found it: --game-dir,\n"
           "           BREVANE_GAME_DIR, the game's registry entry (a Wine or Proton prefix's on Linux),\n"
           "           the native ports' ~/.ut2004/System, the Flatpak build, a Steam library or the\n"
           "           macOS port's folder; when several hold the files, the one whose User.ini was\n"
           "           written last. --all lists every installation found, one tab-separated line each:\n"
           "           System folder, what found it, when its User.ini was written; the one the editor\n"
           "           would open first\n"
           "  help     prints this text\n"
           "\n"
           "Errors go to stderr and leave the files untouched: exit code 2 for a wrong command line,\n"
           "1 for anything else (a missing folder or file, an unknown control, a refused value, a\n"
           "failed save).\n"
           "\n"
           "examples:\n"
           "  brevane-cli set ~/UT2004/System tbx_FOV=100 'c_Hud(8)=true' rb_Team=Red 'tbx_Bind(8)=Up'\n"
           "  brevane-cli set ~/UT2004/System 'tbx_Name=Big Bad' cb_Character=Jakob --dry-run\n"
           "  brevane-cli show ~/UT2004/System --json tbx_FOV 'tbx_Bind(8)'\n"
           "  brevane-cli find ~/UT2004/System fov\n"
           "  brevane-cli resave ~/UT2004/System --dry-run\n"
           "  brevane-cli restore ~/UT2004/System --dry-run\n"
           "  brevane-cli history ~/UT2004/System\n"
           "  brevane-cli restore ~/UT2004/System --generation 3\n";
}

namespace {
const char* const kCommands[] = {"set", "show", "find", "resave", "restore", "history", "where", "help"};

bool isHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}
} // namespace

std::string commandUsage(const std::string& command) {
    // Cut from the whole usage, so the two never disagree: the command's synopsis line, then its
    // paragraph ("  set      sets ..." up to the next command's).
    const std::string whole = usage();
    std::istringstream lines(whole);
    std::string synopsis, paragraph;
    bool inParagraph = false;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("brevane-cli " + command + " ");
        if (synopsis.empty() && at != std::string::npos &&
            (line.starts_with("usage:") || line.starts_with("       ")))
            synopsis = "usage: " + line.substr(at) + "\n";
        const bool commandLine = line.size() > 2 && line.starts_with("  ") && line[2] != ' ';
        if (commandLine)
            inParagraph = line.substr(2, command.size() + 1) == command + " ";
        else if (line.empty() || line.starts_with("examples:"))
            inParagraph = false;
        if (inParagraph) paragraph += line + "\n";
    }
    if (synopsis.empty()) return {};
    std::string examples;
    std::istringstream again(whole);
    for (std::string line; std::getline(again, line);)
        if (line.starts_with("  brevane-cli " + command + " ")) examples += line + "\n";
    return synopsis + "\n" + paragraph + (examples.empty() ? "" : "\nexamples:\n" + examples);
}

namespace {
int runCommand(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
               std::ostream& err) {
    if (args.size() == 1 && (args[0] == "help" || isHelp(args[0]))) {
        out << usage();
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "brevane-cli " << BREVANE_VERSION << "\n";
        return 0;
    }
    // COMMAND --help anywhere after the command: that command's usage, before any folder is looked at.
    if (args.size() >= 2 && std::any_of(args.begin() + 1, args.end(), isHelp)) {
        const std::string text = commandUsage(args[0]);
        if (!text.empty()) {
            out << text;
            return 0;
        }
    }
    if (!args.empty() && std::find(std::begin(kCommands), std::end(kCommands), args[0]) == std::end(kCommands)) {
        err << "brevane-cli: unknown command " << args[0];
        const std::vector<std::string> close =
            closestNames(args[0], std::vector<std::string>(std::begin(kCommands), std::end(kCommands)), 1);
        if (!close.empty()) err << " (did you mean " << close[0] << "?)";
        err << "\n" << usage();
        return 2;
    }
    if (!args.empty() && args[0] == "where")
        return where({args.begin() + 1, args.end()}, LocateEnvironment::fromProcess(), programFolder, out, err);
    if (args.size() < 2) {
        err << usage();
        return 2;
    }
    const std::string& command = args[0];
    const std::string& dir = args[1];
    std::vector<std::string> rest(args.begin() + 2, args.end());
    if (command == "history") {
        if (!rest.empty()) {
            err << "brevane-cli: history: unknown argument " << rest[0] << "\n" << usage();
            return 2;
        }
        return history(dir, out, err);
    }
    if (command == "resave" || command == "restore") {
        bool dryRun = false, force = false;
        int generation = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const std::string& arg = rest[i];
            if (arg == "--dry-run")
                dryRun = true;
            else if (arg == "--force")
                force = true;
            else if (command == "restore" && arg == "--generation" && i + 1 < rest.size()) {
                const std::string& number = rest[++i];
                if (number.empty() || number.size() > 4 ||
                    number.find_first_not_of("0123456789") != std::string::npos || std::stoi(number) < 1) {
                    err << "brevane-cli: restore: --generation takes a number from 1 on, not " << number << "\n"
                        << usage();
                    return 2;
                }
                generation = std::stoi(number);
            } else {
                err << "brevane-cli: " << command << ": unknown argument " << arg << "\n" << usage();
                return 2;
            }
        }
        if (command == "restore") return restore(dir, generation, dryRun, force, out, err);
        return resave(dir, dryRun, force, programFolder, out, err);
    }
    if (command == "show") {
        bool json = false;
        std::vector<std::string> names;
        for (const std::string& arg : rest) {
            if (arg == "--json")
                json = true;
            else if (arg.starts_with("--")) {
                err << "brevane-cli: show: unknown option " << arg << "\n" << usage();
                return 2;
            } else
                names.push_back(arg);
        }
        return show(dir, json, names, programFolder, out, err);
    }
    if (command == "find") {
        bool json = false;
        std::vector<std::string> texts;
        for (const std::string& arg : rest) {
            if (arg == "--json")
                json = true;
            else if (arg.starts_with("--")) {
                err << "brevane-cli: find: unknown option " << arg << "\n" << usage();
                return 2;
            } else
                texts.push_back(arg);
        }
        if (texts.size() != 1) {
            err << "brevane-cli: find: give one TEXT to look for (quote words with blanks)\n" << usage();
            return 2;
        }
        return find(dir, texts[0], json, programFolder, out, err);
    }
    if (command == "set") {
        bool dryRun = false, force = false;
        std::vector<Assignment> assignments;
        for (const std::string& arg : rest) {
            const std::size_t equals = arg.find('=');
            if (arg == "--dry-run")
                dryRun = true;
            else if (arg == "--force")
                force = true;
            else if (arg.starts_with("--")) {
                err << "brevane-cli: set: unknown option " << arg << "\n" << usage();
                return 2;
            } else if (equals == std::string::npos || equals == 0) {
                err << "brevane-cli: set: " << arg << " is not NAME=VALUE\n" << usage();
                return 2;
            } else
                assignments.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        }
        if (assignments.empty()) {
            err << "brevane-cli: set: nothing to set\n" << usage();
            return 2;
        }
        return set(dir, assignments, dryRun, force, programFolder, out, err);
    }
    err << "brevane-cli: unknown command " << command << "\n" << usage();
    return 2;
}
} // namespace

int runCli(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
           std::ostream& err) {
    // Every message quotes what it is about: a value, a key, a folder name, the user's own argument.
    TerminalStream messages(err);
    return runCommand(args, programFolder, out, messages);
}

} // namespace brevane::cli
