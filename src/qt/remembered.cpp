/*
 * Reads and writes what the editor remembers in a per-user INI file through QSettings. Each
 * accessor opens its own QSettings, which writes its changes out when destroyed, so the functions
 * share no state and may be called in any order.
 */
#include "qt/remembered.h"

#include <QSettings>

namespace brevane::qt::remembered {

namespace {
QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Brevane", "Brevane");
}
} // namespace

std::optional<QPoint> windowPosition() {
    const QVariant value = settings().value("window/position");
    // A key never written gives an invalid QVariant, so a first run gets no position rather than
    // (0,0).
    if (!value.isValid()) return std::nullopt;
    return value.toPoint();
}

void setWindowPosition(const QPoint& position) {
    settings().setValue("window/position", position);
}

bool musicOn() {
    // Defaults to true while nothing has been stored.
    return settings().value("music/on", true).toBool();
}

void setMusicOn(bool on) {
    settings().setValue("music/on", on);
}

QString lastFolder() {
    return settings().value("files/lastFolder").toString();
}

void setLastFolder(const QString& folder) {
    settings().setValue("files/lastFolder", folder);
}

QString gameFolder() {
    return settings().value("game/folder").toString();
}

void setGameFolder(const QString& folder) {
    settings().setValue("game/folder", folder);
}

} // namespace brevane::qt::remembered
