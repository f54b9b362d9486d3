// The main window's menu commands.
#include <cstdlib>

#include "app/game_launch.h"
#include "app/ini.h"
#include "app/open_save_file.h"

namespace brevane {

void INI::mnuFileNew_Click() {
    if (!mayDropUnsavedEdits()) return;
    state.SystemFolder = state.ProgramFolder + "Default/";
    state.DefaultsLoaded = true;
    Load_INI_Form();
}

void INI::mnuFileOpen_Click() {
    // Asked before the dialog: whatever is picked, or a cancel, reloads and drops the edits.
    if (!mayDropUnsavedEdits()) return;
    const std::string chosen = OpenFileDialog(services.files, state.SystemFolder);
    // Only the folder of the chosen file counts: both files are loaded from it, whichever was picked.
    const std::optional<std::string> folder = folderOfChosenIniFile(chosen);
    // DefaultsLoaded stays as it is: after File > New the next save still goes into the installation,
    // whichever folder was opened since.
    if (folder) state.SystemFolder = *folder;
    // A cancel or another file name reloads from the folder used before; unsaved edits are dropped.
    Load_INI_Form();
}

void INI::mnuInstallation_Click(std::size_t index) {
    if (index >= installation.installations.size() || !mayDropUnsavedEdits()) return;
    const Installation picked = installation.installations[index];
    installation = openedInstallation(installation, picked);
    state.SystemFolder = installation.SystemFolder;
    state.InstalledSystemFolder = installation.InstalledSystemFolder;
    state.GamePath = installation.GamePath;
    state.DefaultsLoaded = false;
    state.sandbox = false;
    // The user chose among several: the next start opens this one, whichever is played last.
    if (rememberGameFolder) rememberGameFolder(installationFolderOf(picked.systemFolder));
    Load_INI_Form();
}

void INI::frmFileSave_Click() {
    if (gameAllowsSave()) saveDocuments();
}

void INI::mnuFileReview_Click() {
    const PendingChanges pending = pendingChanges();
    if (!pending.ok) {
        message("Brevane cannot tell what a save would change:\r\n\r\n    " + pending.error,
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    if (showReview) showReview(pending);
}

void INI::mnuFileExit_Click() {
    if (Form_QueryUnload() && requestClose) requestClose();
}

void INI::mnuPlay_Click() {
    mmcMP3.setCommand("Play");
}

void INI::mnuStop_Click() {
    mmcMP3.setCommand("Stop");
}

void INI::mnuPlayUT2k4_Click() {
    // The game's program is looked for first: when nothing can start it, the window stays and says
    // where it looked, rather than closing on a start that cannot succeed.
    const char* pathVariable = std::getenv("PATH");
    const FoundGame game =
        findGame(gameSearchFor(installation, LocateEnvironment::fromProcess(), pathVariable ? pathVariable : ""));
    if (!game.command) {
        message(gameNotFoundMessage(game), tk::MessageButtons::Ok, tk::MessageIcon::Warning);
        return;
    }
    // Asked only when there is something to save; Cancel (Escape) keeps the window and its edits.
    if (hasUnsavedEdits()) {
        std::string question = "Closing Brevane....\r\n\r\nDo You Want To Save?";
        // An edited raw page is named: Yes saves its text too, as its own S A V E button does.
        for (int page : editedRawPages())
            question += "\r\n\r\nYes saves " + std::string(kRawPageNames[page]) +
                        " too, under a name you choose, as its S A V E button does.";
        const tk::MessageAnswer answer =
            message(question, tk::MessageButtons::YesNoCancel, tk::MessageIcon::Question);
        if (answer != tk::MessageAnswer::Yes && answer != tk::MessageAnswer::No) return;
        // A save that failed or was cancelled has said why; closing now would throw away the edits the
        // user just asked to keep, so the window stays and the game is not started.
        if (answer == tk::MessageAnswer::Yes && !saveUnsavedEdits()) return;
    }
    m_unloadApproved = true;
    // Both answers start the game; the window goes first, so the music stops before it starts.
    if (requestClose) requestClose();
    if (!services.launcher) return;
    const std::string reason = services.launcher->start(*game.command);
    if (!reason.empty())
        message("Brevane could not start the game\r\n\r\n    " + game.command->program + "\r\n\r\n" + reason,
                tk::MessageButtons::Ok, tk::MessageIcon::Warning);
}

void INI::mnuAbout_Click() {
    if (aboutOpen) return;
    aboutOpen = true;
    if (showAbout) showAbout();
}

} // namespace brevane
