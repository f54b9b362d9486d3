#pragma once
// Scripted stand-ins for the platform services: they record what the program asked and answer
// from a queue the test fills (the way a person would have answered).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/services.h"

namespace testing_support {

struct ScriptedMessages : tk::MessageBoxService {
    struct Shown {
        std::string text;
        tk::MessageButtons buttons;
        tk::MessageIcon icon;
        std::vector<std::string> choices; ///< the buttons' words of a choice (choose); empty for show
        std::size_t defaultChoice = 0;    ///< the button Enter presses in a choice
    };
    std::vector<Shown> shown;
    std::deque<tk::MessageAnswer> answers; ///< empty: Ok / No
    /// The buttons pressed in choices, by their words; empty: Escape (the cancel index).
    std::deque<std::string> picks;
    /// Runs while a message is open, as if the user took their time: another program may act then.
    std::function<void(const Shown&)> whileOpen;
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) override {
        shown.push_back({text, buttons, icon, {}});
        if (whileOpen) whileOpen(shown.back());
        if (!answers.empty()) {
            auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return tk::unattendedAnswer(buttons);
    }
    std::size_t choose(const std::string& text, const std::vector<std::string>& buttons, std::size_t cancelIndex,
                       tk::MessageIcon icon, std::size_t defaultIndex) override {
        shown.push_back({text, tk::MessageButtons::Ok, icon, buttons, defaultIndex});
        if (whileOpen) whileOpen(shown.back());
        if (picks.empty()) return cancelIndex;
        const std::string pick = picks.front();
        picks.pop_front();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == pick) return i;
        ADD_FAILURE() << "no button \"" << pick << "\" in: " << text;
        return cancelIndex;
    }
    /// The texts shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown& s : shown)
            out.push_back(s.text);
        return out;
    }
};

struct RecordingStatus : tk::StatusService {
    std::vector<std::string> lines;
    void showStatus(const std::string& text) override { lines.push_back(text); }
};

struct ScriptedFileDialogs : tk::FileDialogService {
    struct Asked {
        bool save;
        std::string filter, defaultExt, initialDir;
    };
    std::vector<Asked> asked;
    std::vector<std::string> initialDirs; ///< the folder each dialog started in
    std::deque<std::string> answers;      ///< the next answers, one per dialog
    std::string nextPath;                 ///< the answer once `answers` is used up ("" = cancel)
    std::string next() {
        initialDirs.push_back(asked.back().initialDir);
        if (answers.empty()) return nextPath;
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string openFile(const std::string& f, const std::string& e, const std::string& d) override {
        asked.push_back({false, f, e, d});
        return next();
    }
    std::string saveFile(const std::string& f, const std::string& e, const std::string& d) override {
        asked.push_back({true, f, e, d});
        return next();
    }
    std::deque<std::string> folders; ///< the answers of the folder picker ("" = cancel once used up)
    std::string chooseFolder(const std::string&, const std::string&) override {
        if (folders.empty()) return {};
        std::string a = folders.front();
        folders.pop_front();
        return a;
    }
};

struct RecordingShell : tk::ShellService {
    std::vector<std::string> urls;
    void openUrl(const std::string& url) override { urls.push_back(url); }
};

struct RecordingLauncher : tk::ProcessLauncher {
    std::vector<tk::LaunchRequest> started;
    std::string failure; ///< non-empty: every start fails with this reason
    std::string start(const tk::LaunchRequest& request) override {
        started.push_back(request);
        return failure;
    }
    /// The game file of each start: the program itself, or the file handed to it (UT2004.exe to wine).
    std::vector<std::string> games() const {
        std::vector<std::string> files;
        for (const auto& r : started)
            files.push_back(r.arguments.empty() ? r.program : r.arguments.back());
        return files;
    }
};

struct RecordingMedia : tk::MediaBackend {
    struct Command {
        std::string deviceType, fileName, cmd;
    };
    std::vector<Command> commands;
    void command(const std::string& deviceType, const std::string& fileName, const std::string& cmd) override {
        commands.push_back({deviceType, fileName, cmd});
    }
    /// Just the commands, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Command& c : commands)
            out.push_back(c.cmd);
        return out;
    }
};

// Older names of the same stand-ins.
using RecordingMessages = ScriptedMessages;
using RecordingFiles = ScriptedFileDialogs;

/// All of them, ready to hand to a window as tk::Services.
struct ScriptedServices {
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    RecordingShell shell;
    RecordingLauncher launcher;
    RecordingMedia media;
    RecordingStatus status;
    tk::Services services() { return {&messages, &files, &shell, &launcher, &media, &status}; }
};

} // namespace testing_support
