#pragma once
// The platform services of the toolkit contract on Windows: message boxes, the common file dialogs,
// the shell and the process launcher.
#include "toolkit/services.h"

namespace brevane::win32 {

class WinMessageBoxes : public tk::MessageBoxService {
public:
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) override;
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon, std::size_t defaultIndex) override;
};

class WinFileDialogs : public tk::FileDialogService {
public:
    std::string openFile(const std::string& filter, const std::string& defaultExt,
                         const std::string& initialDir) override;
    std::string saveFile(const std::string& filter, const std::string& defaultExt,
                         const std::string& initialDir) override;
    /// The system's folder picker (a file dialog that picks folders).
    std::string chooseFolder(const std::string& title, const std::string& initialDir) override;
};

class WinShell : public tk::ShellService {
public:
    void openUrl(const std::string& url) override;
};

/// Starts a program with CreateProcessW, the editor's environment plus the request's variables.
class WinProcessLauncher : public tk::ProcessLauncher {
public:
    std::string start(const tk::LaunchRequest& request) override;
};

/// Messages for runs no person watches (pictures, measuring): written to stderr, answered as nobody
/// there would (the answer that keeps the plain behaviour).
class PrintedMessages : public tk::MessageBoxService {
public:
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) override;
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon, std::size_t defaultIndex) override;
};

} // namespace brevane::win32
