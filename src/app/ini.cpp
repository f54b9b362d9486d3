#include "app/ini.h"
#include "documents/save_lock.h"

#include "app/setting_search.h"
#include "app/unencodable_text.h"
#include "documents/raw_pages.h"
#include "documents/read_file.h"
#include "platform/files.h"

#include <cerrno>

#include <filesystem>
#include <utility>

namespace brevane {

const char* const kTabCaptions[12] = {
    "Player Settings", "Bind Keys", "&Communication / Hud", " Weapons Priority", "Weapons 1", "Weapons 2", "Video",
    "Audio / Misc",    "User.INI",  "UT2004.INI",           "Text Alias",        "Aliases"};

INI::INI(tk::Services services_, std::string programFolder)
    : services(services_), pb_Player(form, "pb_Player"), RTB_User(form, "RTB_User"),
      RTB_TextToSpeechAlias(form, "RTB_TextToSpeechAlias"), RTB_Aliases(form, "RTB_Aliases"),
      aliasPages(form, RTB_TextToSpeechAlias, RTB_Aliases), mmcMP3(services.media),
      pages(form, state, pb_Player, services), rawPages(form, RTB_User, state, services) {
    state.ProgramFolder = std::move(programFolder);
    pages.playerProfile.showDefaultPicture();
    pages.weaponPriority.showStartPictures();
    pages.weaponSettings.showFramePictures();
    RTB_User.add(0);
    RTB_User.add(1);
    refuseWhatTheFilesCannotHold(pages, form, state, services);
}

INI::~INI() = default;

tk::MessageAnswer INI::message(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) {
    if (!services.messages) return tk::unattendedAnswer(buttons);
    return services.messages->show(text, buttons, icon);
}

std::size_t INI::choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                        tk::MessageIcon icon, std::size_t defaultIndex) {
    if (!services.messages) return cancelIndex;
    return services.messages->choose(text, buttons, cancelIndex, icon, defaultIndex);
}

void INI::Form_Load(const LocateResult& found) {
    state.DefaultsLoaded = false;
    selectedTab = 0;
    state.SystemFolder = found.SystemFolder;
    state.InstalledSystemFolder = found.InstalledSystemFolder;
    state.GamePath = found.GamePath;
    state.sandbox = found.sandbox;
    installation = found;
    if (found.sandbox || found.SystemFolder.empty()) {
        if (std::optional<LocateResult> picked = askForGameFolder(found)) {
            Form_Load(*picked);
            return;
        }
    }
    if (found.SystemFolder.empty()) {
        forgetDocuments(); // the message said so; File > Open may still pick a folder
        return;
    }
    Load_INI_Form();
}

std::optional<LocateResult> INI::askForGameFolder(const LocateResult& found) {
    const std::string text = installationNotFoundMessage(found) +
                             "\n\nBrowse... picks the game's folder now (the one that holds System); Brevane "
                             "remembers it for the next start.";
    while (message(text, tk::MessageButtons::OkBrowse, tk::MessageIcon::Warning) == tk::MessageAnswer::Browse) {
        const std::string folder =
            services.files ? services.files->chooseFolder("The game's folder (the one that holds System)", "")
                           : std::string();
        if (folder.empty()) continue; // the picker was cancelled: the message says again what to do
        LocateOptions where;
        where.gameDir = folder;
        where.programFolder = state.ProgramFolder;
        LocateResult picked = locateInstallation(where);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(picked.SystemFolder + "User.ini", ec)) {
            message("There is no System folder with User.ini in\r\n\r\n    " + folder +
                        "\r\n\r\nPick the folder that holds the game's System folder.",
                    tk::MessageButtons::Ok, tk::MessageIcon::Warning);
            continue;
        }
        if (rememberGameFolder) rememberGameFolder(folder);
        return picked;
    }
    return std::nullopt;
}

void INI::forgetDocuments() {
    // Nothing may be saved from here on: a save would write empty files over the real ones.
    state.documentsLoaded = false;
    state.loaded.clear();
    state.userIni.clear();
    state.gameIni.clear();
    fillRawPages({}, {});
}

void INI::Load_INI_Form() {
    std::optional<PreparedDocuments> prepared = std::exchange(m_prepared, std::nullopt);
    if (state.SystemFolder.empty()) {
        // An empty folder would mean the working folder, which holds nobody's settings.
        forgetDocuments();
        message("Brevane has no folder to read User.ini and UT2004.ini from. Pick the game's User.ini with "
                "File > Open, or start Brevane with --game-dir DIR.",
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    if (const std::string finished = finishSaveInterruptedIn(state.SystemFolder); !finished.empty()) {
        prepared.reset(); // read before the interrupted save was finished
        message(finished, tk::MessageButtons::Ok, tk::MessageIcon::Warning);
    }
    const std::string userPath = state.SystemFolder + "User.ini";
    const std::string gamePath = state.SystemFolder + "UT2004.ini";
    if (prepared && prepared->systemFolder != state.SystemFolder) prepared.reset();
    FileText user = prepared ? std::move(prepared->user) : ReadFile(userPath);
    FileText game = prepared ? std::move(prepared->game) : user.ok ? ReadFile(gamePath) : FileText{};
    // A link someone else planted (its owner is not its target's) is neither read nor, later, written.
    for (auto [path, text] : {std::pair{&userPath, &user}, std::pair{&gamePath, &game}}) {
        std::string resolved, dangling;
        if (text->ok && files::followLinks(*path, resolved, dangling) == EPERM)
            *text = FileText::failure("it is a symbolic link owned by another user than the file it leads to, "
                                      "and such a link is not followed");
    }
    if (!user.ok || !game.ok) {
        forgetDocuments();
        const std::string& failed = user.ok ? gamePath : userPath;
        message("Brevane could not read the file\r\n\r\n    " + failed + "\r\n\r\n" +
                    (user.ok ? game.error : user.error) +
                    "\r\n\r\nNothing was loaded, and nothing will be saved until both files can be read.",
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    // The documents take the bytes over: no second copy of a large pair stays alive while the window
    // is filled.
    if (prepared) {
        state.userIni = std::move(prepared->userIni);
        state.gameIni = std::move(prepared->gameIni);
        prepared.reset();
    } else {
        state.userIni.load(std::move(user.text));
        state.gameIni.load(std::move(game.text));
    }
    // An empty file is most often one the game was writing when it stopped: whatever a save puts
    // there replaces nothing the user would miss, but the settings shown are not the player's.
    for (const auto& [name, doc] :
         {std::pair{"User.ini", &state.userIni}, std::pair{"UT2004.ini", &state.gameIni}}) {
        const IniFile file = doc == &state.userIni ? IniFile::User : IniFile::Game;
        if (doc->source.empty())
            message(std::string(name) + " is empty: the game may have stopped while writing it",
                    tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        else if (doc->form.encoding == TextEncoding::Utf16Be)
            message(std::string(name) +
                        " is UTF-16BE text, which the game cannot read. Brevane shows it and saves it in that "
                        "form; the game needs it as UTF-16 (little-endian), UTF-8 or Windows-1252.",
                    tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        else if (file == IniFile::User && !holdsAnyManagedKey(pages, file, *doc))
            // Every player's User.ini holds some of them: one without any is not the file the user
            // thinks (or in a form nothing here reads), and its empty boxes must not pass for settings.
            message(std::string(name) + " holds none of the settings Brevane knows", tk::MessageButtons::Ok,
                    tk::MessageIcon::Warning);
    }
    loadControls();
    state.userFileAtLoad = user.identity;
    state.gameFileAtLoad = game.identity;
}

void INI::offerPreparedDocuments(PreparedDocuments prepared) {
    m_prepared = std::move(prepared);
}

void INI::loadTexts(std::string userText, std::string gameText) {
    state.userIni.load(std::move(userText));
    state.gameIni.load(std::move(gameText));
    loadControls();
}

void INI::loadControls() {
    state.documentsLoaded = true;
    state.unstoredSettings.clear();
    // The pages show the text as the program holds it, whatever form the file is in.
    fillRawPages(pageText(state.userIni), pageText(state.gameIni));
    aliasPages.load(state.userIni);
    const std::vector<SettingsStep*> steps = pages.loadOrder();
    for (SettingsStep* step : steps)
        step->load();
    // Only now: a later step's load may still change an earlier step's controls.
    state.loaded.clear();
    for (SettingsStep* step : steps)
        step->rememberLoaded();
    rememberAsLoaded(state.userIni.source, state.gameIni.source);
    RTB_User[0].forgetUserEdits();
    RTB_User[1].forgetUserEdits();
    rememberSavedState();
    m_unloadApproved = false;
}

void INI::fillRawPages(const std::string& userText, const std::string& gameText) {
    RTB_User[0].setText("");
    RTB_User[1].setText("");
    RTB_TextToSpeechAlias.setText("");
    RTB_Aliases.setText("");
    RTB_User[0].setText(userText);
    RTB_User[1].setText(gameText);
}

void INI::CollectSettings() {
    state.collectNotices.clear();
    state.unstoredSettings.clear();
    // Each collect adds again the settings the controls hold that have no line: one the user has
    // since set back to what the file holds must not be added by an earlier collect.
    state.userIni.added.clear();
    state.gameIni.added.clear();
    for (SettingsStep* step : pages.loadOrder())
        step->collect();
}

std::string INI::caption() const {
    // The sandbox never moves, so the caption stays true whatever File > New or Open load.
    if (state.sandbox) return "Brevane - " + state.InstalledSystemFolder + " (sandbox copy of the default files)";
    return "Brevane";
}

std::string INI::musicFile() const {
    return state.ProgramFolder + "Music/Brevane Menu Music.mp3";
}

void INI::StartMenuMusic(bool play) {
    mmcMP3.DeviceType = "MPEGVideo";
    mmcMP3.FileName = musicFile();
    mmcMP3.setCommand("Open");
    if (play) mmcMP3.setCommand("Play");
}

void INI::Form_Unload() {
    mmcMP3.setCommand("Stop");
    mmcMP3.setCommand("Close");
}

} // namespace brevane
