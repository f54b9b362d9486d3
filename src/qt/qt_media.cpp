/*
 * Plays the menu music through Qt Multimedia behind the toolkit's media interface. On Linux and
 * FreeBSD, a player is made only after GStreamer's playback plugin has been found in the folders
 * GStreamer would scan. The player and its audio output are made on Open, used by Play and Stop,
 * and dropped on Close or destruction. Play, Stop and Close before any Open do nothing.
 */
#include "qt/qt_media.h"
#include "qt/remembered.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include "app/ini.h"

namespace brevane::qt {

namespace {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
QStringList pathList(const char *variable) {
    // An unset or empty variable gives an empty list, and empty parts such as "a::b" are skipped.
    return QString::fromLocal8Bit(qgetenv(variable)).split(':', Qt::SkipEmptyParts);
}

/// The folders GStreamer loads plugins from: the PATH variables, and the system folders unless the
/// SYSTEM_PATH variable replaces them.
QStringList gstreamerPluginFolders() {
    QStringList folders = pathList("GST_PLUGIN_PATH_1_0") + pathList("GST_PLUGIN_PATH");
    QStringList system = pathList("GST_PLUGIN_SYSTEM_PATH_1_0");
    if (system.isEmpty()) system = pathList("GST_PLUGIN_SYSTEM_PATH");
    // The default folders are added only when neither system variable is set at all. A variable
    // that is set but empty yields no folders and no defaults.
    if (system.isEmpty() && !qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH_1_0") &&
        !qEnvironmentVariableIsSet("GST_PLUGIN_SYSTEM_PATH")) {
        system << QDir::homePath() + "/.local/share/gstreamer-1.0/plugins";
        for (const QString &lib : {QString("/usr/lib"), QString("/usr/lib64"), QString("/usr/local/lib")}) {
            system << lib + "/gstreamer-1.0";
            // Debian's multiarch folders, e.g. /usr/lib/x86_64-linux-gnu.
            for (const QString &arch : QDir(lib).entryList({"*-linux-*"}, QDir::Dirs))
                system << lib + "/" + arch + "/gstreamer-1.0";
        }
    }
    return folders + system;
}
#endif
} // namespace

void startMenuMusicOnceShown(INI& model, QObject& context) {
    // remembered::musicOn() is read when the timer fires, not when it is queued.
    QTimer::singleShot(0, &context, [&model] { model.StartMenuMusic(remembered::musicOn()); });
}

bool mediaPlayerAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
    // Only an unset QT_MEDIA_BACKEND or "gstreamer" leads to the plugin search below.
    if (!backend.isEmpty() && backend != "gstreamer") return true; // another backend checks for itself
    for (const QString &folder : gstreamerPluginFolders())
        if (QFileInfo::exists(folder + "/libgstplayback.so")) return true;
    return false;
#else
    return true;
#endif
}

QtMediaBackend::QtMediaBackend() = default;

QtMediaBackend::~QtMediaBackend() {
    if (m_player) m_player->stop();
}

void QtMediaBackend::command(const std::string &, const std::string &fileName, const std::string &cmd) {
    if (cmd == "Open") {
        const QString path = QFile::decodeName(QByteArray::fromStdString(fileName));
        // No file, no player: the program stays silent.
        if (m_player || !QFileInfo(path).isFile() || !mediaPlayerAvailable()) return;
        m_output = std::make_unique<QAudioOutput>();
        // The output is made before the player and reset after it in Close. As m_player is
        // declared after m_output, destruction also drops the player first, so the player never
        // outlives its output.
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        m_player->setSource(QUrl::fromLocalFile(path));
    } else if (cmd == "Play") {
        if (m_player) m_player->play();
    } else if (cmd == "Stop") {
        if (m_player) m_player->stop();
    } else if (cmd == "Close") {
        if (m_player) m_player->stop();
        m_player.reset();
        m_output.reset();
    }
}

} // namespace brevane::qt
