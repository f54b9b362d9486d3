// The real start-up with its windows: whatever message the load shows and however long it stays
// open, the main window comes up once it is answered.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "qt/application_startup.h"
#include "qt/main_window.h"
#include "qt/splash_window.h"
#include "support/test_support.h"

namespace {

using testing_support::TempDir;

// A message box that stays open until `whileOpen` returns, running the event loop meanwhile as a
// real one does.
struct SlowMessages : tk::MessageBoxService {
    std::function<void()> whileOpen;
    int shown = 0;
    tk::MessageAnswer show(const std::string&, tk::MessageButtons, tk::MessageIcon) override {
        ++shown;
        if (whileOpen) whileOpen();
        return tk::MessageAnswer::Ok;
    }
    std::size_t choose(const std::string&, const std::vector<std::string>&, std::size_t cancelIndex,
                       tk::MessageIcon, std::size_t) override {
        ++shown;
        if (whileOpen) whileOpen();
        return cancelIndex;
    }
};

TEST(Startup, AMessageAnsweredAfterTheSplashTimeStillBringsUpTheMainWindow) {
    TempDir system; // no User.ini: the load says it cannot read it, as a fresh installation does
    SlowMessages messages;
    tk::Services services;
    services.messages = &messages;
    brevane::qt::Startup startup(services, BREVANE_BIN_DIR "/");
    startup.splashModel().tmrShow.setInterval(50);
    bool shownWhileOpen = false;
    messages.whileOpen = [&] {
        QTest::qWait(300); // six splash times
        shownWhileOpen = startup.window().isVisible();
    };

    startup.Main([&] {
        brevane::LocateResult found;
        found.SystemFolder = found.InstalledSystemFolder = system.folder();
        return found;
    });
    EXPECT_EQ(messages.shown, 1);
    EXPECT_FALSE(shownWhileOpen) << "the splash timer fired inside the message box";
    EXPECT_TRUE(QTest::qWaitFor([&] { return startup.window().isVisible(); }, 2000))
        << "the main window never came";
    EXPECT_FALSE(startup.splash().isVisible());
}

} // namespace
