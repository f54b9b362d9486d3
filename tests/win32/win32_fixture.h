#pragma once
// A main window over a copy of the default files, shown, for the tests that drive it as a user does.
#include <memory>

#include "app/ini.h"
#include "support/test_support.h"
#include "win32/main_window.h"
#include "win32/mci_media.h"
#include "win32/window_base.h"

namespace win32_testing {

/// Answers every message box with a scripted answer and remembers the texts.
struct ScriptedMessages : tk::MessageBoxService {
    tk::MessageAnswer show(const std::string& text, tk::MessageButtons, tk::MessageIcon) override {
        texts.push_back(text);
        return answer;
    }
    std::size_t choose(const std::string& text, const std::vector<std::string>&, std::size_t cancelIndex,
                       tk::MessageIcon, std::size_t) override {
        texts.push_back(text);
        return cancelIndex;
    }
    tk::MessageAnswer answer = tk::MessageAnswer::Ok;
    std::vector<std::string> texts;
};

struct ShownWindow {
    testing_support::TempDir dir;
    ScriptedMessages messages;
    brevane::win32::SilentMedia media;
    std::unique_ptr<brevane::INI> model;
    std::unique_ptr<brevane::win32::MainWindow> window;

    ShownWindow() {
        std::filesystem::copy(testing_support::assetsDir() / "Default", dir.path());
        tk::Services services;
        services.messages = &messages;
        services.media = &media;
        model = std::make_unique<brevane::INI>(services, BREVANE_BIN_DIR "/");
        window = std::make_unique<brevane::win32::MainWindow>(*model);
        model->Form_Load(testing_support::pathsFor(dir.folder()));
        window->showMainWindow();
        brevane::win32::pumpMessages();
    }
    ~ShownWindow() {
        window.reset();
        brevane::win32::pumpMessages();
    }
    HWND windowOf(const tk::Control& control) { return window->binder().windowFor(&control); }
};

} // namespace win32_testing
