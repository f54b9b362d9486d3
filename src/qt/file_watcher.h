#pragma once
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "app/ini.h"

namespace brevane::qt {

/// Watches User.ini, UT2004.ini and their folder (the game replaces the files by a rename, which a
/// watch on the file alone loses) and tells the window model once the writing has settled
/// (INI::filesChangedOnDisk). Follows the model to another folder after File > Open.
class FileWatcher : public QObject {
    Q_OBJECT
public:
    FileWatcher(INI& model, QObject* parent);

    /// How long the files must stay quiet before the model is told: a program writing in several
    /// steps is reported once.
    static constexpr int kSettleMilliseconds = 300;

private:
    void followFolder();
    INI& m_model;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_folderCheck;
    std::string m_folder;
};

} // namespace brevane::qt
