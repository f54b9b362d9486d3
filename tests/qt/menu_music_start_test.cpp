// The menu music starts from the event loop, after the first window is on screen: with the music
// file and a working player it plays; without the file or without the player it stays silent.
#include <gtest/gtest.h>

#include <QMediaPlayer>
#include <QTest>
#include <filesystem>
#include <optional>

#include "app/ini.h"
#include "qt/main_window.h"
#include "qt/qt_media.h"
#include "support/test_support.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// folder is declared before media and media before model, so the model is destroyed first and the
// folder last. The model gets the media backend as its fifth service and the temporary folder as
// its own.
struct Program {
    TempDir folder;
    brevane::qt::QtMediaBackend media;
    std::unique_ptr<brevane::INI> model;
    explicit Program(bool withMusic) {
        if (withMusic) {
            fs::create_directories(folder.path() / "Music");
            // The music file exists only when withMusic is true; it is a copy of a fixture tone.
            fs::copy_file(fixture("media/tone.mp3"), folder.path() / "Music" / "Brevane Menu Music.mp3");
        }
        model = std::make_unique<brevane::INI>(tk::Services{nullptr, nullptr, nullptr, nullptr, &media},
                                               folder.folder());
    }
};

TEST(MenuMusicStart, PlaysOnlyOnceTheWindowIsOnScreen) {
    // The test is skipped where Qt cannot play media.
    if (!brevane::qt::mediaPlayerAvailable()) GTEST_SKIP() << "GStreamer's playback plugin is not installed";
    Program program(true);
    brevane::qt::MainWindow window(*program.model);
    brevane::qt::startMenuMusicOnceShown(*program.model, window);
    window.show();
    // Right after show the player does not exist yet: the music starts from the event loop.
    EXPECT_EQ(program.media.player(), nullptr) << "the window waited for the music";
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.media.player() != nullptr; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return program.media.player()->playbackState() == QMediaPlayer::PlayingState; }, 5000));
    // Unloading the form must drop the player.
    program.model->Form_Unload();
    EXPECT_EQ(program.media.player(), nullptr);
}

// Hides GStreamer's plugins from the player check while it lives.
class NoPlayer {
public:
    // Remembers both the old value and whether it was set at all, since an unset variable and an
    // empty one differ. The system plugin path then points to an empty folder, and the user plugin
    // path is emptied.
    NoPlayer()
        : m_saved(qgetenv("GST_PLUGIN_SYSTEM_PATH_1_0")),
          m_wasSet(qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0")) {
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", QByteArray::fromStdString(m_empty.path().string()));
        qputenv("GST_PLUGIN_PATH_1_0", "");
    }
    ~NoPlayer() {
        if (m_wasSet)
            qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", m_saved);
        else
            qunsetenv("GST_PLUGIN_SYSTEM_PATH_1_0");
        qunsetenv("GST_PLUGIN_PATH_1_0");
    }

private:
    // m_empty is declared first, so the empty folder already exists when the constructor body
    // points the variable at it.
    TempDir m_empty;
    QByteArray m_saved;
    bool m_wasSet;
};

TEST(MenuMusicStart, WithoutTheFileOrWithoutAPlayerStaysSilentAndTheMenusStillWork) {
    // false is the case without a file; true is the case with the file but no player.
    for (const bool withMusic : {false, true}) {
        Program program(withMusic);
        std::optional<NoPlayer> noPlayer;
        // noPlayer is declared after program, so the environment is restored before each
        // iteration's program is destroyed.
        if (withMusic) noPlayer.emplace();
        brevane::qt::MainWindow window(*program.model);
        brevane::qt::startMenuMusicOnceShown(*program.model, window);
        window.show();
        // A short wait lets the event loop run, giving the music the chance to start.
        QTest::qWait(50);
        // The model still names the music file, but the checks below find that no player was ever
        // made.
        EXPECT_EQ(program.model->mmcMP3.FileName, program.model->musicFile()) << "the music was never started";
        EXPECT_EQ(program.media.player(), nullptr) << (withMusic ? "no player" : "no file");
        // Play, Stop and unload must still run without a player.
        program.model->mnuPlay_Click();
        program.model->mnuStop_Click();
        program.model->Form_Unload();
        EXPECT_EQ(program.media.player(), nullptr);
    }
}

} // namespace
