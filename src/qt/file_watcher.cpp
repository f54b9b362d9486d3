/*
 * Any change to a watched file or to the folder restarts the single-shot settle timer, so a burst
 * of writes reaches the model as one filesChangedOnDisk call. A one-second timer, and each settle,
 * re-run followFolder to follow a new SystemFolder or recreated files.
 */
#include "qt/file_watcher.h"

#include <QFileInfo>

#include "qt/qt_text.h"

namespace brevane::qt {

FileWatcher::FileWatcher(INI& model, QObject* parent) : QObject(parent), m_model(model) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_model.filesChangedOnDisk();
        followFolder(); // a file replaced by a rename is a new file to watch
    });
    // File > Open and File > New move the model to another folder; the watch follows.
    m_folderCheck.setInterval(1000);
    connect(&m_folderCheck, &QTimer::timeout, this, &FileWatcher::followFolder);
    m_folderCheck.start();
    followFolder();
}

void FileWatcher::followFolder() {
    const std::string folder = m_model.state.SystemFolder;
    QStringList wanted;
    if (!folder.empty()) {
        const QString base = pathTextToQt(folder);
        // The names are appended directly to base, so the folder text must end in a path
        // separator.
        wanted << base + "User.ini" << base + "UT2004.ini";
        if (QFileInfo(base).isDir()) wanted << QFileInfo(base).absoluteFilePath();
    }
    QStringList present;
    // Only paths that exist are handed to the watcher.
    for (const QString& path : wanted)
        if (QFileInfo::exists(path)) present << path;
    QStringList watched = m_watcher.files() + m_watcher.directories();
    // The watch is kept when the folder is unchanged and the watched count equals the number of
    // paths present. A file that vanished or reappeared changes the count and rebuilds the whole
    // watch.
    if (folder == m_folder && watched.size() == present.size()) return;
    if (!watched.isEmpty()) m_watcher.removePaths(watched);
    if (!present.isEmpty()) m_watcher.addPaths(present);
    m_folder = folder;
}

} // namespace brevane::qt
