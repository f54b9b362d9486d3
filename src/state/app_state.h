#pragma once
// Program-wide state, alive from start to exit and shared by direct access between the window's
// pages, as the program has always worked: the two documents, the path variables and the few
// remembered values that several handlers share.
#include <string>
#include <unordered_map>
#include <vector>

#include "documents/config_document.h"
#include "documents/document_merge.h"
#include "platform/files.h"
#include "state/load_snapshot.h"

namespace brevane {

struct AppState {
    // The two documents of the full load.
    ConfigDocument userIni;
    ConfigDocument gameIni;
    /// False until a full load has read both files; a save refuses to write while it is false, so a
    /// failed load can never be written over the real files.
    bool documentsLoaded = false;
    /// What the last full load left in every managed row; a save stores only the rows that differ.
    LoadSnapshot loaded;
    /// The folder of the files as the last full load read them, or as the last save wrote them. Those
    /// files themselves are the documents' `source`: a save that finds them changed on disk since
    /// carries only the lines the user changed onto them. (No copy is kept beside the documents: for a
    /// large pair it would cost more memory than the documents themselves.)
    std::string folderAtLoad;
    /// Which files those were (a link's target): the game replaces User.ini by a rename.
    files::Identity userFileAtLoad, gameFileAtLoad;
    /// What the last collect could not store as the user asked, one sentence each for the user;
    /// emptied at the start of every collect.
    std::vector<std::string> collectNotices;
    /// The settings the last collect could not write at all ("MouseSensitivity of User.ini"): they stay
    /// unsaved edits. Emptied at the start of every collect.
    std::vector<std::string> unstoredSettings;

    /// Where the game's own default copy of a file holds each key (ignoring letter case), read once
    /// from `readFrom` when a setting without a line first needs a section (see defaultSectionOf).
    struct DefaultSections {
        std::string readFrom;
        std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> sectionOfKey;
    };
    DefaultSections userDefaults, gameDefaults;

    // Paths; folders end with a separator.
    std::string SystemFolder;
    std::string InstalledSystemFolder;
    std::string GamePath;
    bool DefaultsLoaded = false;
    /// The folder of the running program, holding Default/, Images/ and Music/.
    std::string ProgramFolder;
    /// Set when no installation was found and a sandbox copy of the default files is edited.
    bool sandbox = false;

    /// The one remembered text of all numeric boxes.
    std::string LastGoodText;
    /// The bQuietMenu key had no value at the last load; the writer then adds the menu lines.
    bool QuietMenuMissing = false;
    /// The section of the Direct3D options, decided by each load from the render device in use:
    /// "[D3D9Drv.D3D9RenderDevice]" or "[D3DDrv.D3DRenderDevice]".
    std::string Direct3DSection = "[D3DDrv.D3DRenderDevice]";
    /// The section the game reads its client settings from, decided by each load from the viewport
    /// manager in use: "[SDLDrv.SDLClient]" for the native ports' SDL client, else
    /// "[WinDrv.WindowsClient]". The client rows read and write there.
    std::string ClientSection = "[WinDrv.WindowsClient]";
    /// The first RenderDevice value of UT2004.ini at the last load.
    std::string LoadedRenderDevice;

    // Key capture on the bind boxes; kept for the whole run, a reload does not reset them.
    /// The key name most recently put into a bind box by a capture.
    std::string LastBoundKey;
    /// The index of that bind box.
    int LastBoundIndex = 0;
    /// The text of the bind box that most recently received the focus, given back when it loses the
    /// focus without a capture.
    std::string TextBeforeCapture;
};

} // namespace brevane
