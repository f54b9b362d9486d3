#pragma once
// What the program asks of the platform beyond its own controls. Qt implements these; tests script
// them. All texts are UTF-8; paths and folders are the system's file name bytes (UTF-8 here too).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tk {

/// The buttons of a message box. YesNoCancel and SaveDiscardCancel stand before a step that would drop
/// unsaved edits: Escape and the title bar's close button answer Cancel there. OkBrowse is a message
/// with a Browse... button beside OK (the start-up message that no game was found).
enum class MessageButtons { Ok, YesNo, YesNoCancel, SaveDiscardCancel, OkBrowse };
enum class MessageIcon { None, Question, Warning, Critical };
enum class MessageAnswer { Ok, Yes, No, Cancel, Save, Discard, Browse };

/// The answer a message box gives when nobody is there to answer it (no message service): the one
/// that keeps the program's plain behaviour (No, Discard, OK).
inline MessageAnswer unattendedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::No;
    case MessageButtons::SaveDiscardCancel:
        return MessageAnswer::Discard;
    case MessageButtons::Ok:
    case MessageButtons::OkBrowse:
        break;
    }
    return MessageAnswer::Ok;
}

/// The answer of the button Enter presses: the safe one. Where a step would drop unsaved edits, Save;
/// the start-up message that no game was found goes on with the sandbox (OK), for Browse... opens a
/// folder picker.
inline MessageAnswer defaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::SaveDiscardCancel:
        return MessageAnswer::Save;
    case MessageButtons::Ok:
    case MessageButtons::OkBrowse:
        break;
    }
    return MessageAnswer::Ok;
}

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    /// Shows a modal message box with the caption "Brevane" and blocks until it is answered.
    virtual MessageAnswer show(const std::string& text, MessageButtons buttons, MessageIcon icon) = 0;
    /// Shows a modal message box with the caption "Brevane" and one button for each of `buttons`, with
    /// those words, in that order, and blocks until one is pressed. Returns the index of the button
    /// pressed; Escape and the title bar's close button give `cancelIndex`, Enter `defaultIndex`.
    virtual std::size_t choose(const std::string& text, const std::vector<std::string>& buttons,
                               std::size_t cancelIndex, MessageIcon icon, std::size_t defaultIndex) = 0;
};

class StatusService {
public:
    virtual ~StatusService() = default;
    /// Shows a one-line message in the window's status bar.
    virtual void showStatus(const std::string& text) = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    /// The platform's Open / Save As dialogs. `filter` uses the "desc|pattern|desc|pattern" form.
    /// Returns the chosen full path, or "" on cancel or any failure.
    virtual std::string openFile(const std::string& filter, const std::string& defaultExt,
                                 const std::string& initialDir) = 0;
    virtual std::string saveFile(const std::string& filter, const std::string& defaultExt,
                                 const std::string& initialDir) = 0;
    /// The platform's folder picker, starting in `initialDir`. Returns the chosen folder, or "" on cancel.
    virtual std::string chooseFolder(const std::string& title, const std::string& initialDir) {
        (void)title;
        (void)initialDir;
        return {};
    }
};

class ShellService {
public:
    virtual ~ShellService() = default;
    /// Hands a URL ("mailto:...") to the desktop. The result is not looked at.
    virtual void openUrl(const std::string& url) = 0;
};

/// A program to start, with its arguments and the variables added to the editor's environment.
struct LaunchRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    /// Starts the program as a separate process and does not wait for it.
    /// Returns "" on success, otherwise the reason it could not be started.
    virtual std::string start(const LaunchRequest& request) = 0;
};

class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    /// Receives a media command ("Open", "Play", "Stop", "Close") with the device's settings.
    /// Never fails outwards: a missing file or device leaves the program silent.
    virtual void command(const std::string& deviceType, const std::string& fileName, const std::string& cmd) = 0;
};

/// The services a window uses; any of them may be null in tests that do not reach them.
struct Services {
    MessageBoxService* messages = nullptr;
    FileDialogService* files = nullptr;
    ShellService* shell = nullptr;
    ProcessLauncher* launcher = nullptr;
    MediaBackend* media = nullptr;
    StatusService* status = nullptr;
};

} // namespace tk
