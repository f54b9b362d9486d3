#pragma once
// What the editor remembers between runs (QSettings): the main window's place, whether the menu
// music was on, the last folder a file was opened from, and a game folder picked at start.
#include <QPoint>
#include <QString>
#include <optional>

namespace brevane::qt::remembered {

std::optional<QPoint> windowPosition();
void setWindowPosition(const QPoint& position);

/// True unless the user last stopped the music.
bool musicOn();
void setMusicOn(bool on);

/// "" when none.
QString lastFolder();
void setLastFolder(const QString& folder);

/// The game's folder (the one holding System/) picked through the start-up message or File >
/// Installations; "" when none.
QString gameFolder();
void setGameFolder(const QString& folder);

} // namespace brevane::qt::remembered
