/*
 * Declares the Qt implementations of the toolkit's message box, file dialog and shell services.
 * Each class overrides one toolkit interface, so code written against those interfaces reaches Qt
 * without naming it.
 */
#pragma once
// The platform services of the window, implemented with Qt.
#include "toolkit/services.h"

class QWidget;

namespace brevane::qt {

class QtMessageBoxes : public tk::MessageBoxService {
public:
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) override;
    // Asks the user to pick one of several captioned buttons and answers with a std::size_t,
    // separate indices being passed for the cancel and the default choice.
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon, std::size_t defaultIndex) override;
};

class QtFileDialogs : public tk::FileDialogService {
public:
    std::string openFile(const std::string& filter, const std::string& defaultExt,
                         const std::string& initialDir) override;
    std::string saveFile(const std::string& filter, const std::string& defaultExt,
                         const std::string& initialDir) override;
    std::string chooseFolder(const std::string& title, const std::string& initialDir) override;
};

class QtShell : public tk::ShellService {
public:
    void openUrl(const std::string& url) override;
};

} // namespace brevane::qt
