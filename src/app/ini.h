#pragma once
// The main window `INI` as a model: every control of the window, the program-wide state and the
// window's handlers (load, menu commands). The Qt view mirrors it; tests and brevane-cli drive it
// without a display.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/alias_pages.h"
#include "app/pages.h"
#include "app/prepared_documents.h"
#include "app/raw_ini_pages.h"
#include "app/restore_backup.h"
#include "app/save_plan.h"
#include "documents/installation.h"
#include "documents/writer.h"
#include "state/app_state.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/media_device.h"
#include "toolkit/picture_box.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/services.h"

namespace brevane {

/// What the window and the command line say when the game runs while a save is about to be written.
inline constexpr const char* kGameRunningMessage =
    "Unreal Tournament 2004 is running. It writes User.ini when it quits, which will undo this save.";

/// The twelve tab captions in tab order ("&" marks the access key).
extern const char* const kTabCaptions[12];

class INI {
public:
    /// `programFolder` holds Default/, Images/ and Music/ and ends with a separator.
    INI(tk::Services services, std::string programFolder);
    ~INI();

    tk::Form form;
    AppState state;
    tk::Services services;

    /// Where the window parks the keyboard focus; shows the chosen character's portrait.
    tk::PictureBox pb_Player;
    /// The raw texts: index 0 User.ini, index 1 UT2004.ini.
    tk::ControlArray<tk::RichTextBox> RTB_User;
    tk::RichTextBox RTB_TextToSpeechAlias;
    tk::RichTextBox RTB_Aliases;
    /// The buttons and captions of the "Text Alias" and "Aliases" tabs.
    AliasPages aliasPages;
    /// The hidden media player of the menu music.
    tk::MediaDevice mmcMP3;
    /// The tab shown (0..11).
    int selectedTab = 0;

    /// The installation as found at start; Play looks for the game's program from it.
    LocateResult installation;

    Pages pages;
    /// The search, jump and save controls of the two raw-text tabs.
    RawIniPages rawPages;

    /// The window's Load handler: selects the first tab, takes the installation's paths and runs the
    /// full load. Says once, in a message box, when no installation was found and a sandbox is used;
    /// when not even a sandbox has a folder, says so and loads nothing. That message's Browse... picks
    /// the game's folder instead (handed to `rememberGameFolder`), and the load reads it.
    void Form_Load(const LocateResult& found);
    /// Keeps the game folder picked at start for the next start; set by the front end.
    std::function<void(const std::string&)> rememberGameFolder;
    /// The full load: reads both files from SystemFolder, fills the raw pages and every control.
    /// When a file cannot be read, or there is no folder, it says which and why, and marks the
    /// documents as not loaded.
    void Load_INI_Form();
    /// The full load from the two files' bytes, already read (the second half of Load_INI_Form).
    void loadTexts(std::string userText, std::string gameText);
    /// Hands the next full load the files of its folder already read and loaded (prepareDocuments):
    /// when that load reads the same folder it takes them instead of reading and splitting again.
    void offerPreparedDocuments(PreparedDocuments prepared);
    /// Stores every managed control into the documents, page by page in load order.
    void CollectSettings();
    /// The save sequence of File > Save and Play > Play UT2004: back to the installation's folder
    /// after File > New, CollectSettings, then, holding the folder's save lock, both files read again
    /// and written safely: when someone else changed a file since the load, the user's edits are
    /// carried onto it as it is now (a setting changed on both sides is asked about, settleConflicts).
    /// The files replaced go into the save history. A failure, and a save while nothing is loaded, is
    /// told in a message box naming the file and the reason; a success shows nothing. Afterwards the
    /// files written are what the next save starts from (reloaded into the window when others had
    /// changed them). Returns whether both files were written.
    bool saveDocuments();
    /// Reads both files of `folder` as they are now and works out what a save of the collected
    /// documents would write into them (the documents must hold the collect's values).
    void planSave(SavePlan& plan, const std::string& folder);
    /// Settles the settings changed on both sides with the answers given so far in this save: the
    /// file's value is put back where the answer keeps it. With keepYoursWithoutAsking a conflict
    /// without an answer keeps the user's value, and saveNotes say so. Returns whether every conflict
    /// has an answer.
    bool settleConflicts(SavePlan& plan, std::vector<ConflictAnswer>& answers);
    /// Asks about the plan's conflicts that have no answer yet: one question listing them all with
    /// both values (keep mine for all, keep the file's for all, choose for each, cancel), then one per
    /// setting when the user chooses for each. Adds the answers; false when the user cancelled.
    bool askAboutConflicts(const SavePlan& plan, std::vector<ConflictAnswer>& answers);
    /// The game's process running now, as findRunningGame describes it; tests put a stand-in here.
    std::function<std::optional<std::string>()> runningGameProbe;
    /// Before a save or a restore: when the game runs, asks kGameRunningMessage with "Save Anyway" and
    /// "Cancel". Returns whether to go on.
    bool gameAllowsSave();
    /// Once at start, after Form_Load: says so when the game runs, so the user knows before editing.
    void checkGameAtStart();
    /// The view's watcher saw User.ini or UT2004.ini change on disk (written, or replaced by a rename).
    /// When they differ from what the window loaded or last saved: with no unsaved edit the files are
    /// loaded again, quietly, and the status bar says so; with unsaved edits they stay, and the status
    /// bar says "User.ini changed on disk; your changes will be saved onto it" (the next save carries
    /// them onto the changed file).
    void filesChangedOnDisk();
    /// The controls or the alias pages hold something the files do not (found by collecting into
    /// copies of the documents), a raw page holds edits, or the last save could not write a setting.
    bool hasEditsSinceLoad();
    /// Set by the command line: conflicts keep the user's value, and what the save has to say goes to
    /// saveNotes instead of message boxes.
    bool keepYoursWithoutAsking = false;
    /// What the last save had to say besides failing (settled conflicts, a history it could not keep).
    std::vector<std::string> saveNotes;
    /// What the writer takes from the window besides the documents: the alias texts and the states
    /// of "Quiet Menu" (c_Hud(8)) and c_Hud(9).
    WriterInputs writerInputs() const;

    /// What File > Save would change now, found without writing anything and without changing the
    /// documents: the same collect and writer run on copies, compared with the files on disk in the
    /// folder Save would write to.
    struct PendingChanges {
        bool ok = false;       ///< false when nothing is loaded or a file on disk cannot be read
        std::string error;     ///< why, when not ok
        std::string folder;    ///< the folder Save would write to
        std::string diff;      ///< unified diff of both files ("a/User.ini" -> "b/User.ini"), "" if none
        std::string userBytes; ///< what the save would write into User.ini
        std::string gameBytes; ///< what the save would write into UT2004.ini
    };
    PendingChanges pendingChanges();

    /// The window caption: "Brevane", plus the edited folder when it is a sandbox copy.
    std::string caption() const;

    /// True when something differs from what the last full load or successful save left: a managed
    /// control (a bind box's key included), an alias list, or a raw page the user edited and has not
    /// saved under a name; and after File > New, whose default copies the installation does not hold
    /// until they are saved.
    bool hasUnsavedEdits();
    /// Before a step that would drop unsaved edits (File > New, File > Open, closing): asks Save /
    /// Discard / Cancel when there are any, and saves on Save. Returns whether the step may go on
    /// (no edits, discarded, or saved); false leaves everything as it was. Nothing is asked without edits.
    bool mayDropUnsavedEdits();
    /// The main window is about to close (its close button, File > Exit, Play): whether it may. Asks as
    /// mayDropUnsavedEdits, once: after a yes the close that follows is not asked about again.
    bool Form_QueryUnload();
    /// The question asked before unsaved edits would be dropped.
    static const char* const kUnsavedEditsQuestion;
    /// The question asked now: kUnsavedEditsQuestion, or when a raw page holds edits one naming it ("the
    /// User.INI page") and saying that its text is saved as its S A V E button saves it.
    std::string unsavedEditsQuestion();
    /// Saves every unsaved edit: the settings (when there are any, or no raw page has edits) as File >
    /// Save does, then each raw page with edits as its own S A V E button does. Returns false as soon as
    /// one of them failed or was cancelled, which leaves those edits unsaved.
    bool saveUnsavedEdits();
    /// The raw pages (0 User.ini, 1 UT2004.ini) typed into and not saved under a name since.
    std::vector<int> editedRawPages() const;
    /// hasUnsavedEdits, raw pages left out.
    bool hasUnsavedSettings();

    /// Asks the view to close the main window (File ▸ Exit, Play ▸ Play UT2004).
    std::function<void()> requestClose;
    /// The main window's Unload handler: stops and closes the music.
    void Form_Unload();

    // Menu commands (File, Music, Play, Help).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    /// File > Installations, entry `index` of installation.installations: after the unsaved-edits
    /// question, opens that installation as if found there at start (its folder, game and Play
    /// search), remembers its folder for the next start (`rememberGameFolder`) and runs the full load.
    void mnuInstallation_Click(std::size_t index);
    void frmFileSave_Click();
    /// File > Review Changes: hands what File > Save would change now to the view (`showReview`);
    /// when that cannot be told (nothing loaded, a file on disk unreadable) says why in a message box.
    void mnuFileReview_Click();
    /// Asks the view to show the pending changes of File > Review Changes.
    std::function<void(const PendingChanges&)> showReview;
    /// File > Restore Backup: hands what putting back User.ini.bak and UT2004.ini.bak would change to
    /// the view (`showRestoreReview`); missing or unreadable backups are named in a message box instead.
    void mnuFileRestore_Click();
    /// Asks the view to show the review of File > Restore Backup.
    std::function<void(const BackupRestore&)> showRestoreReview;
    /// Puts the reviewed backups back (both files or neither) and reloads the window from them; unsaved
    /// edits are dropped. A failure is told in a message box and changes nothing. Returns whether restored.
    bool restoreReviewedBackups(const BackupRestore& review);
    void mnuFileExit_Click();
    /// Edit > Find Setting: asks the view to open its search field (`showFindSetting`).
    void mnuEditFind_Click() {
        if (showFindSetting) showFindSetting();
    }
    std::function<void()> showFindSetting;
    void mnuPlay_Click();
    void mnuStop_Click();
    void mnuPlayUT2k4_Click();
    void mnuAbout_Click();
    /// Asks the view to open the About window (Help ▸ About).
    std::function<void()> showAbout;
    /// True from Help ▸ About until the About window has closed; a second Help ▸ About does nothing.
    bool aboutOpen = false;
    /// The view says the About window has closed (OK).
    void frmAbout_Unload() { aboutOpen = false; }

    /// The menu music at start: device type, file name, "Open", "Play". It plays once. Without `play`
    /// (the user stopped the music last time) it is only opened, for Music > Play.
    void StartMenuMusic(bool play = true);
    /// Music/Brevane Menu Music.mp3 in the program folder.
    std::string musicFile() const;

    /// Shows a message box with the caption "Brevane"; a no-op without a message service.
    tk::MessageAnswer message(const std::string& text, tk::MessageButtons buttons = tk::MessageButtons::Ok,
                              tk::MessageIcon icon = tk::MessageIcon::None);
    /// A message box with the caption "Brevane" and buttons with the words given; the index of the one
    /// pressed, `cancelIndex` for Escape and without a message service. Enter presses `defaultIndex`.
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon = tk::MessageIcon::Question, std::size_t defaultIndex = 0);

private:
    /// Remembers the files' bytes, which files they are (when known) and the documents as what the
    /// next save starts from.
    void rememberAsLoaded(const std::string& userBytes, const std::string& gameBytes,
                          const files::Identity& userFile = {}, const files::Identity& gameFile = {});
    /// A message box, or with keepYoursWithoutAsking a line of saveNotes.
    void tell(const std::string& text);
    /// The start-up message that no game was found, with Browse...: the installation of the folder
    /// the user picked, or nullopt after OK.
    std::optional<LocateResult> askForGameFolder(const LocateResult& found);
    /// What every managed row shows now, in the form the load snapshot keeps it.
    LoadSnapshot snapshotNow();
    /// Takes what the window shows now as the state without unsaved edits (after a load or a save).
    void rememberSavedState();
    /// After a successful save: says in the status bar what it wrote.
    void reportSaved(const SavePlan& plan, bool keptTheFiles);
    LoadSnapshot m_savedState;
    /// The settings the last save could not write: they stay unsaved edits until the next load or save.
    std::vector<std::string> m_unstoredSettings;
    std::string m_savedTextToSpeechAliases;
    std::string m_savedAliases;
    bool m_unloadApproved = false;
    /// Empties both documents and the raw pages and marks them as not loaded, so nothing is saved.
    void forgetDocuments();
    /// The full load's steps after the documents hold the two texts.
    void loadControls();
    std::optional<PreparedDocuments> m_prepared;
    void fillRawPages(const std::string& userText, const std::string& gameText);
};

} // namespace brevane
